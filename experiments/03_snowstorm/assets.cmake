# Experiment 3, colour snowstorm: six small glasses filled from a jug and
# coloured with drops from six little bottles, a spoon of polymer powder in
# each of six big glasses, and the coloured water poured onto it swelling
# into two layers of coloured snow.
set(snowstorm_images detail_screen_3
  glass_small_panel glass_big_panel spoon polymer_powder_bowl
  small_glass_use small_glass_back small_glass_up normal_water
  big_glass_back big_glass_up polymer_powder spoon_use spoon_use_1)
foreach(frame RANGE 1 7)
  list(APPEND snowstorm_images jug_use_${frame})
endforeach()
foreach(colour RANGE 1 6)
  math(EXPR glass "${colour} - 1")
  list(APPEND snowstorm_images color_bottle_${colour} color_bottle_use_${colour} color_bottle_crosh_${colour}
    drops_${colour} water_color_${glass} ${colour}_color_water ${colour}_snow_1 ${colour}_snow_2)
  foreach(frame RANGE 1 7)
    list(APPEND snowstorm_images small_glass_color_water_${colour}_ani_${frame})
  endforeach()
endforeach()
generated(snowstorm.py ${snowstorm_images} USES detail_card.py thumbnails.py tornado.py)
sheet_group(sheet_args "Experiment 3: Colour Snowstorm" ${snowstorm_images})

# "powder pour 2.mp3" is heard in the milk and soda experiment too, by name.
synthesised(powder_pour.sh "${work}/powder pour 2.wav")
synthesised(snow_swell.sh "${work}/snow out of glass.wav")
encoded("${work}/powder pour 2.wav" "${ZORVIA_ASSETS_DIR}/powder pour 2.mp3")
encoded("${work}/snow out of glass.wav" "${ZORVIA_ASSETS_DIR}/snow out of glass.mp3")
