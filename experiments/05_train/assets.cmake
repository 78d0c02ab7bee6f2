# Experiment 5, electric train: a copper spring, a battery and two magnets
# that fix to its ends; the train runs through the spring. Its one sound is
# the shared "spring_alcohol_SFX.mp3" (declared with the dancing popcorn).
set(train_images
  detail_screen_5
  spring_panel cell_battry_panel magnet_panel
  spring_back_part spring_up_part cell_battry_use battry_and_magnet_use
  magnet_use_1 magnet_use_2 magnet_use_cell)
generated(train.py ${train_images} USES detail_card.py thumbnails.py tornado.py)
sheet_group(sheet_args "Experiment 5: Electric train" ${train_images})
