# Experiment 9, tornado in a bottle: the full and the empty bottle, the
# nozzle, the joined bottles turned with their arrow, and the six frames of
# the vortex draining. Its sounds are the frame's and the water's, used by
# name.
set(tornado_images
  detail_screen_9
  bottle_full_panel empty_bottle_panel nozel_panel
  bottle_down nozel_use bottle_up_use_2
  bottle_use_arrow_1 bottle_use_arrow_2
  bottle_ani_1 bottle_ani_2 bottle_ani_3 bottle_ani_4 bottle_ani_5 bottle_ani_6)
generated(tornado.py ${tornado_images} USES detail_card.py)
sheet_group(sheet_args "Experiment 9: Tornado in a bottle" ${tornado_images} arrow)
