# Experiment 4, dancing popcorn: a glass of water, a bowl of kernels tipping
# them in, vinegar, baking powder and a spoon; the water bubbles and the
# kernels dance. Its three sounds are shared with later experiments, which
# use them by name.
synthesised(water_drop.sh "${work}/DropSFX.wav")
synthesised(fizz.sh "${work}/spring_alcohol_SFX.wav")
synthesised(bottle_down.sh "${work}/put_bottle_SFX.wav")
encoded("${work}/DropSFX.wav" "${ZORVIA_ASSETS_DIR}/DropSFX.mp3")
encoded("${work}/spring_alcohol_SFX.wav" "${ZORVIA_ASSETS_DIR}/spring_alcohol_SFX.mp3")
encoded("${work}/put_bottle_SFX.wav" "${ZORVIA_ASSETS_DIR}/put_bottle_SFX.mp3")
