// The loading panel and the two players' panes.
local badges = import 'lib/badges.libsonnet';
local motion = import 'lib/motion.libsonnet';
local palette = import 'lib/palette.libsonnet';
local ui = import 'lib/ui.libsonnet';

local y = 348, mine = 290, theirs = 846;

local pane(kind, colour, bar, side) = ui.root([
  ui.node('me_pane', children=[
    ui.glass('window', [0, 0], [420, 456], kind),
    ui.glow('light', [-100, 100], [240, 260], colour) { opacity: 110 },
    ui.node('me_chara_node', [-100, 98]) { scale: 0.38 },
    badges.tiers('rank_node', [104, 142], 112),
    ui.heading('rank', '', [104, 68], 24) { maxWidth: 170 },
    ui.caption('rp_label', 'RP', [98, 34]) + ui.right,
    ui.heading('rp', '', [106, 35], 22, colour) + ui.left,
    ui.plate('nametag_idle', [0, -50], [372, 44], palette.steel),
    ui.plate('nametag_complete', [0, -50], [372, 44], if side < 0 then '#137E9E' else '#8F3FA8'),
    ui.heading('me_name', '', [0, -50], 24) { maxWidth: 340 },
    ui.heading('genre', '', [-186, -94], 14, palette.pink) + ui.left { spacing: 1.5, maxWidth: 270 },
    ui.clip('songtitle_panel', [-186, -140], [276, 36], [ui.heading('songtitle', '', [0, 18], 28) + ui.left]),
    ui.text('artist', '', [-186, -154], 18, palette.pale) + ui.left { maxWidth: 270 },
    ui.node('difficulty_node', [146, -100], [
      ui.sprite('badge_sprite', 'chart-badge-easy.png'),
      ui.sprite('level_sprite', 'chart-badge-large-num-00.png', [0, -31]) { scale: 0.85 },
    ]),
    ui.caption('bpm_label', 'BPM', [146, -157]) + ui.right,
    ui.heading('bpm', '', [152, -157], 16) + ui.left,
    ui.track('load_track', [-38, -196], [296, 10]),
    ui.bar('load_progress', [-38, -196], [296, 10], bar),
    ui.bar('load_complete', [-38, -196], [296, 10], bar, 100),
    ui.heading('progress_percent', '0%', [186, -196], 18, palette.pale) + ui.right,
    ui.heading('text_complete', 'READY', [186, -196], 18, colour) + ui.right,
  ]) { anim: motion.slideIn(0, 30, [0, 0], [60 * side, 0]) },
]) + ui.hidden;

// The panel searches in frames 0 to 135, finds a rival in 136 to 215, and loads a single play in 371 to 490.
local found = 136, alone = 371, end = 490;
// The picture repeats every half turn, so any 120 frames loop.
local circling(from, to) = { rotation: motion.spin(from, to, (to - from) / 240) };

local radar = ui.node('match_anim', [theirs, y], [
  ui.sprite('orbits', 'selectmusic/orbits.png') { color: palette.pink, anim: circling(0, 135) },
  ui.sprite('sweep', 'selectmusic/sweep.png') { color: palette.pink, anim: { rotation: motion.spin(0, 135, 1.125) } },
  ui.ring('inner', [0, 0], 200, palette.steel),
  ui.heading('unknown', '?', [0, 0], 96),
]) { anim: { visible: [[0, true], [found, false]] } };

local versus = ui.node('match_complete_anim', [568, y], [
  ui.ring('burst', [theirs - 568, 0], 240, palette.pink) {
    anim: { scale: motion.tween(found, 186, 0.4, 2.2), opacity: motion.fadeOut(found, 186) },
  },
  ui.icon('swords', 'battle', [theirs - 568, 0], 96, palette.pink) {
    anim: { scale: motion.popIn(found, 156, 0.2), opacity: motion.fadeOut(200, 215) },
  },
  ui.glow('light', [0, 0], [220, 220], palette.violet),
  ui.heading('vs', 'VS', [0, 0], 72) { anim: { scale: motion.tween(found, 154, 3, 1, 'expoOut') } },
  ui.heading('words', '', [0, 74 - y], 28, palette.pink) { spacing: 2, anim: { opacity: motion.fadeIn(found, 156) } },
]) + ui.hidden { anim: { visible: [[0, false], [found, true], [alone, false]] } };

local solo = ui.node('match_loading', [568, y], [
  ui.sprite('orbits', 'selectmusic/orbits.png') {
    scale: 1.9,
    color: palette.cyan,
    opacity: 130,
    anim: circling(alone, end),
  },
  ui.heading('words', '', [0, 74 - y], 24, palette.cyan) {
    spacing: 2,
    anim: { opacity: motion.pulse(alone, end, 255, 130) },
  },
]) + ui.hidden { anim: { visible: [[0, false], [alone, true]] } };

{
  'player_me.csb': pane('solid', palette.cyan, 'cyan', -1),
  'player_rival.csb': pane('pink', palette.pink, 'pink', 1),
  'battle_loading.csb': ui.root([
    ui.backdrop() { flipY: true },
    radar,
    versus,
    solo,
    ui.node('me', [mine, y]) { anim: { x: [[0, mine, 'step'], [alone, 568]] } },
    ui.node('rival', [theirs, y]),
    ui.heading('singleplay_01', '', [theirs, 574], 24, palette.pink) { maxWidth: 480 },
    ui.heading('singleplay_02', '', [568, 88], 26, palette.cyan) { maxWidth: 1000 },
    ui.text('singleplay_03', '', [theirs, 134], 16, palette.pale) { maxWidth: 480 },
    ui.text('singleplay_04', '', [568, 56], 16, palette.pale) { maxWidth: 1000 },
    ui.text('singleplay_05', '', [568, 32], 16, palette.pale) { maxWidth: 1000 },
  ]),
}
