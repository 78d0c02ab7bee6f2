# Experiment 7, milk and soda: a cola bottle, a milk carton poured into it,
# the cap, a clock that shows time going by and the milk separating in the
# cola over four stages. "powder pour 2.mp3" comes with the colour snowstorm.
set(milk_and_soda_images
  detail_screen_7
  coke_bottle_panel milk_packet_panel
  coke_bottle_back coke_liquid milk coke_bottle_up 8_cap
  coke_bottle_1 coke_bottle_mix coke_bottle_3 coke_bottle_5 coke_bottle_7 coke_bottle_8)
foreach(frame RANGE 1 10)
  list(APPEND milk_and_soda_images milk_packet_use_${frame})
endforeach()
foreach(frame RANGE 1 5)
  list(APPEND milk_and_soda_images clock_${frame})
endforeach()
generated(milk_and_soda.py ${milk_and_soda_images} USES detail_card.py tornado.py)
sheet_group(sheet_args "Experiment 7: Milk and soda" ${milk_and_soda_images})
synthesised(milk_pour.sh "${work}/milkSFX.wav")
encoded("${work}/milkSFX.wav" "${ZORVIA_ASSETS_DIR}/milkSFX.mp3")
