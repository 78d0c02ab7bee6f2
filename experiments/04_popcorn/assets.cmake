# Experiment 4, dancing popcorn: a glass of water, a bowl of popcorn tipped
# into it, vinegar, baking powder and a spoon; the water bubbles and the
# popcorn dances. Its three sounds are shared with later experiments, which
# use them by name.
set(popcorn_images
  detail_screen_4
  3_glass_panel popcorn_bowl_panel vinegar_bottle_panel 3_spoon_panel baking_powder_bowl_panel
  3_glass_back 33_baking_powder 3_water_back water_up 3_glass_up
  popcorn_bowl_ani_1_back popcorn_bowl_ani_2_back popcorn_bowl_ani_3_back
  popcorn_bowl_ani_1_up popcorn_bowl_ani_2_up popcorn_bowl_ani_3_up corn_1 corn_2
  vinegar_bottle_use vinegar_bottle_use_1 vinegar_bottle_use_2 vinegar_bottle_use_3 vinegar_bottle_use_4
  baking_powder_bowl_back 3_baking_powder baking_powder_bowl_up 3_spoon-use_2 baking_powder)
generated(popcorn.py ${popcorn_images} USES detail_card.py thumbnails.py tornado.py)
sheet_group(sheet_args "Experiment 4: Dancing popcorn" ${popcorn_images})

synthesised(water_drop.sh "${work}/DropSFX.wav")
synthesised(fizz.sh "${work}/spring_alcohol_SFX.wav")
synthesised(bottle_down.sh "${work}/put_bottle_SFX.wav")
encoded("${work}/DropSFX.wav" "${ZORVIA_ASSETS_DIR}/DropSFX.mp3")
encoded("${work}/spring_alcohol_SFX.wav" "${ZORVIA_ASSETS_DIR}/spring_alcohol_SFX.mp3")
encoded("${work}/put_bottle_SFX.wav" "${ZORVIA_ASSETS_DIR}/put_bottle_SFX.mp3")
