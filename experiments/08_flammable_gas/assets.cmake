# Experiment 8, flammable gas: a bucket of soap water, a methane bottle with
# its hose and valve, gas bubbles foaming up out of the water and a grown-up's
# long lighter whose calm flame burns them away. The lighter, its shelf image
# and its sound are used by the burning money too.
set(flammable_gas_images
  detail_screen_8
  soap_bucket_panel methane_gas_bottle_panel lighter_panel
  bucket_back bkt_water 5_bucket_up water_up_use_pipe
  bubble_1 bubble_2 bubble_3
  methane_gas_bottle methane_gas_bottle_off methane_gas_bottle_on 5_pipe_1 5_pipe_use
  lighter
  5_fire_ani_1 5_fire_ani_2 5_fire_ani_3 5_fire_ani_4 5_fire_ani_5 5_fire_ani_6 5_fire_ani_7)
generated(flammable_gas.py ${flammable_gas_images} USES detail_card.py thumbnails.py tornado.py)
sheet_group(sheet_args "Experiment 8: Flammable gas" ${flammable_gas_images})
synthesised(lighter_flame.sh "${work}/lighter.wav")
encoded("${work}/lighter.wav" "${ZORVIA_ASSETS_DIR}/lighter.mp3")
