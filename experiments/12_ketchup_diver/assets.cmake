# Experiment 12, ketchup packet diver: a plastic bottle, a ketchup packet, a
# jug of water and a cap; squeezing the bottle sinks the packet. Its sounds
# are the shared "put_bottle_SFX.mp3" (declared with the dancing popcorn) and
# "wtrSFx.mp3".
set(ketchup_diver_images
  detail_screen_12
  9_bottle ketchup_pouch jug_panel 9_bottle_cap_panel
  bottle_back ketchup_pouch_inner_bottle bottle_up bottle_press cap ketchup_pouch_use
  jug_water_ani_1 jug_water_ani_2 jug_water_ani_3 jug_water_ani_4 jug_water_ani_5 jug_water_ani_6
  jug_water_ani_7
  9_jug_use_1 9_jug_use_2 9_jug_use_3 9_jug_use_4 9_jug_use_5 9_jug_use_6 9_jug_use_7)
generated(ketchup_diver.py ${ketchup_diver_images} USES detail_card.py)
sheet_group(sheet_args "Experiment 12: Ketchup packet diver" ${ketchup_diver_images})
