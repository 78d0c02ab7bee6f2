# Experiment 6, balancing nuts: soda cans stacked into two pillars, a ruler
# across them, two ceramic magnets, a glass and four hex nuts that hang from
# the magnets as a chain and are then stood on the glass's rim.
set(balancing_nuts_images
  detail_screen_6
  coke_can_panel hex_panel scale_panel ceramic_magnet_panel glass_panel
  coke_can_use scale_use ceramic_magnet_use glass_use hex_use hex_use_all)
generated(balancing_nuts.py ${balancing_nuts_images} USES detail_card.py)
sheet_group(sheet_args "Experiment 6: Balancing nuts" ${balancing_nuts_images})
