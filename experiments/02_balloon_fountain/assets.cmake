# Experiment 2, balloon fountain: the tray in layers with the water that
# gathers in it, the bottle and its water filling and draining, the
# screwdriver, the bendy straw, the glue tube and its drop, the funnel in
# layers, the jug's pour, the balloon shrinking and the jet of water. Its jug
# on the shelf is the ketchup diver's "jug_panel.png"; its sounds
# ("holeSFX.mp3", "DropSFX.mp3", "wtrSFx.mp3") are declared with other
# experiments and used by name.
set(balloon_fountain_images
  detail_screen_2
  tray_panel water_bottle_panel screwdriver_panel straw_panel glue_panel funnel_panel balloon_panel
  tray_back_part water_tray tray_up_part bottle_hole_part bottle_normal_up_part bottle_up_part_hole
  screwdriver_use straw_use glue_tube_use_crosh Glue_drop
  funnel_back_part funnel_move funnel_up_part)
foreach(frame RANGE 1 4)
  list(APPEND balloon_fountain_images zoom_bottle_water_ani_${frame})
endforeach()
foreach(frame RANGE 1 6)
  list(APPEND balloon_fountain_images jug_use_ani_${frame} balloon_ani_${frame})
endforeach()
foreach(frame RANGE 1 11)
  list(APPEND balloon_fountain_images water_ani_${frame})
endforeach()
generated(balloon_fountain.py ${balloon_fountain_images}
  USES ketchup_diver.py detail_card.py thumbnails.py tornado.py)
sheet_group(sheet_args "Experiment 2: Balloon Fountain" ${balloon_fountain_images} jug_panel)
