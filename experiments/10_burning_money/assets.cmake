# Experiment 10, burning money: a glass of water, an alcohol bottle poured into
# a spoon and the spoon into the glass, a banknote soaked in it and lifted out
# with tongs, and calm blue flames over the unburnt note. Its lighter and its
# sounds are the flammable gas's and the dancing popcorn's, used by name.
set(burning_money_images
  detail_screen_10
  7_glass_panel alcohol_panel spoon_panel currency_panel tong_panel
  glass_back 7_water glass_up currency_big
  spoon_1 liquid_alcohol alcohol_bottle_1 alcohol_fall_ani_1 alcohol_fall_ani_2
  currency_use tong_use_1
  fire_ani_1 fire_ani_2 fire_ani_3 fire_ani_4 fire_ani_5 fire_ani_6 fire_ani_7)
generated(burning_money.py ${burning_money_images}
  USES flammable_gas.py detail_card.py thumbnails.py tornado.py)
sheet_group(sheet_args "Experiment 10: Burning money" ${burning_money_images} lighter lighter_panel)
