# Experiment 1, bouncing bubbles: the clear bucket in layers with its hot
# water, dry ice and smoke, the drill, the hose in three stages with the fog
# at its end, the hot water jug's pour, the lid, the towel, the bowl of soap
# water and the smoke-filled bubble that bursts. Its drill, hole and bowl
# sounds; "holeSFX.mp3" is the balloon fountain's too, and "DropSFX.mp3",
# "wtrSFx.mp3" and "bullet.mp3" are used by name.
set(bouncing_bubbles_images
  detail_screen_1
  bucket_panel gas_pipe_panel drill_machine_panel hot_water_jug_panel dry_ice_bowl_panel
  bucket_cap_panel towel_panel liquid_water_bowl
  10_bucket_back bucket_up bucket_hole_up bucket_hole_dril bucket_cap_use
  drill_machine_use dry_ice_use towel_use
  bowl_water_soap_liquid_back bowl_water_soap_liquid_up
  fog_on_pipe_ani_1 fog_on_pipe_ani_2)
foreach(frame RANGE 1 3)
  list(APPEND bouncing_bubbles_images
    bucket_water_ani_${frame} gas_pip_on_towl_use_${frame} bubble_gas_ani_${frame})
endforeach()
foreach(frame RANGE 1 7)
  list(APPEND bouncing_bubbles_images jug_ani_${frame})
endforeach()
generated(bouncing_bubbles.py ${bouncing_bubbles_images} USES detail_card.py thumbnails.py tornado.py)
sheet_group(sheet_args "Experiment 1: Bouncing Bubbles" ${bouncing_bubbles_images})

synthesised(drill.sh "${work}/drilSFX.wav")
synthesised(hole_pop.sh "${work}/holeSFX.wav")
synthesised(bowl_down.sh "${work}/tap.wav")
encoded("${work}/drilSFX.wav" "${ZORVIA_ASSETS_DIR}/drilSFX.mp3")
encoded("${work}/holeSFX.wav" "${ZORVIA_ASSETS_DIR}/holeSFX.mp3")
encoded("${work}/tap.wav" "${ZORVIA_ASSETS_DIR}/tap.mp3")
