# Experiment 11, solubility: three glasses of water, and a spoon of sugar, of
# salt and of sand on three plates; the sugar and the salt dissolve, the sand
# stays. Its sounds are the shared "put_bottle_SFX.mp3" and
# "spring_alcohol_SFX.mp3" (declared with the dancing popcorn).
set(solubility_images
  detail_screen_11
  6_glass_panel 6_glass_back 6_water_back 6_glass_up
  0_plate 1_plate 2_plate 0_spoonPnl 1_spoonPnl 2_spoonPnl
  0_ingridance 1_ingridance 2_ingridance 0_spoonMove 1_spoonMove 2_spoonMove spoon_empty)
generated(solubility.py ${solubility_images} USES thumbnails.py tornado.py detail_card.py)
sheet_group(sheet_args "Experiment 11: Solubility" ${solubility_images})
