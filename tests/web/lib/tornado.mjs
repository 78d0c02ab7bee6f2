// The tornado (experiment 9) played from its detail screen to its
// explanation popup, as a player does it: the same steps for the page (the
// test and the benchmark) and for the desktop window (the benchmark's peer).
// `player` clicks and drags in design coordinates and waits on its event log:
// effect(file, count), director(op, count), and after(seconds, event), the
// game's time from an event. `onSwirl` hears of the water's sound, the
// swirl's start, with its event.
export const correct = "Correct_tap.wav";
export const tapSound = "Button Tap.wav";

// From level select, its scene event `levels`, to the tornado's detail
// screen. Slow drags, each let come to rest before the next: the row springs
// on to the nearest thumbnail, two on from the row's start and then one a
// drag, so the seventh brings the tornado's to the middle. A drag that caught
// the row still springing would start from wherever the spring had got to,
// and the row could rest a thumbnail further.
export async function openTornado(player, levels) {
  await player.after(1.3, levels); // the fade
  for (let i = 0; i < 7; ++i) {
    await player.drag(990, 384, 90, 384, { moves: 10, hold: 0.3 });
    await player.after(1.5);
  }
  await player.click(512, 384); // thumbnail 9: it opens a second later
  const tornado = await player.scene("Level4");
  await player.after(0.3, tornado);
  return tornado;
}

// `taps` is how many button taps came before the detail screen's (play and
// the thumbnail on the way through the menus, none when opened straight).
export async function playTornado(player, { taps = 0, onSwirl = async () => {} } = {}) {
  const pauses = player.count("director", "pause");
  const resumes = player.count("director", "resume");
  await player.click(300, 300); // the detail screen starts play and opens the intro popup
  await player.director("pause", pauses + 1);
  await player.click(512, 384); // the intro popup closes
  const resumed = await player.director("resume", resumes + 1);
  await player.after(3.5, resumed); // the items slide onto the shelf
  await player.drag(702, 240, 512, 360); // the full bottle onto the table
  const first = await player.effect(correct, 1);
  await player.after(1.3, first);
  await player.drag(512, 180, 512, 474); // the nozzle onto its neck
  const second = await player.effect(correct, 2);
  await player.after(1.3, second);
  await player.drag(302, 240, 512, 588); // the empty bottle on top
  const third = await player.effect(correct, 3);
  await player.after(5.5, third); // the pause
  await player.click(512, 478); // the arrow turns the bottles
  // Its tap, after those of the detail screen (2), the intro and three picks.
  const turn = await player.effect(tapSound, taps + 7);
  await player.after(12.6, turn); // the turn
  await player.click(512, 474); // the neck: the water swirls down, and the finale
  await onSwirl(await player.effect("wtrSFx.mp3"));
  return player.director("pause", pauses + 2); // the explanation popup opens
}
