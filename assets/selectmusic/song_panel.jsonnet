// The panel of the chosen song and chart.
local motion = import 'lib/motion.libsonnet';
local palette = import 'lib/palette.libsonnet';
local ui = import 'lib/ui.libsonnet';

local left = 52, right = 596;
// The recess in which the best result, a lock or the unlocking shows.
local view = { centre: [436, 226], size: [320, 232] };
local recess = ui.well('ground', [0, 0], view.size);

// A text, and the holder of the snapshot that may take its place.
local snapshotted(text) = [text + ui.left, ui.node(text.name + '_Node', text.pos)];

local song = ui.node('SongNode', children=[
  ui.clip('TitlePanel', [left, 398], [480, 48], [
    ui.heading('Title', '', [0, 0], 38) { anchor: [0, 0], align: 'left' },
    ui.node('Title_Node', [0, 22]),
  ]),
  ui.caption('BPM', 'BPM', [536, 378]) + ui.right,
] + snapshotted(ui.heading('Genre', '', [left, 458], 16, palette.pink) { spacing: 1.5, maxWidth: 440 })
  + snapshotted(ui.text('Artist', '', [left, 379], 22, palette.pale) { maxWidth: 420 })
  + snapshotted(ui.heading('BPMText', '', [546, 380], 26, palette.cyan)));

local levels = ui.node('LevelNode', children=[
  ui.list('LevelListView', [left, 106], [214, 240], gap=0),
  ui.rule('rule', [322, 94], 580),
  ui.caption('Firstexc_label', '', [412, 70]) + ui.left { maxWidth: 170 },
  ui.node('Firstexc_Rank', [426, 40]),
  ui.text('Firstexc', '', [448, 40], 20) + ui.left { maxWidth: 140 },
] + snapshotted(ui.text('ChartName', '', [left, 40], 20) { maxWidth: 350 }));

local statistic(column, label, value) = [
  ui.text(label, '', [-117 + 78 * column, -66], 14, palette.slate) { maxWidth: 72 },
  ui.heading(value, '', [-117 + 78 * column, -91], 18) { maxWidth: 72 },
];

local score = ui.node('ScoreNode', view.centre, [
  recess,
  ui.ring('dial', [-80, 38], 112, palette.steel),
  ui.sprite('ScoreLevelIcon', 'section-score-rank-d.png', [-80, 40]) { scale: 0.85 },
  ui.text('NoDataText', '', [-80, 38], 16, palette.slate) { maxWidth: 96 },
  ui.sprite('EXCImg', 'selectmusic/exc.png', [-80, -30]),
  ui.sprite('FullComboImg', 'selectmusic/full_combo.png', [-80, -30]),
  ui.caption('accuracy_label', '', [143, 92]) + ui.right,
  ui.node('AccuracyText', [132, 62]),
  ui.caption('score_label', '', [143, 20]) + ui.right,
  ui.node('ScoreText', [132, -10]),
  ui.rule('rule', [0, -48], 310),
  ui.node('RankNode', children=statistic(0, 'global', 'GlobalRankText') + statistic(1, 'season', 'SeasonText')
                               + statistic(2, 'rivals', 'RivalsText') + statistic(3, 'playcount', 'PlayCountText')),
]);

local lockView(name, colour, children) = ui.node(name, view.centre, [
  recess,
  ui.icon('lock', 'lock', [-126, 84], 26, colour),
  ui.heading('lock_label', '', [-104, 83], 22, colour) + ui.left,
] + children);

local formLock = lockView('LockNode', palette.cyan, [
  ui.currency('mark', 'form', [-126, 32], 26),
  ui.heading('Text_1', '', [-104, 32], 22) + ui.left { maxWidth: 176 },
  ui.heading('Text_2', '', [124, 31], 18, palette.pale) + ui.right,
  ui.text('percent', '%', [139, 30], 14, palette.pale) + ui.right,
  ui.text('prerequisite_text', '', [0, -26], 15, palette.pink) { maxWidth: 280 },
  ui.button('unlock_form_button', [0, -70], [280, 52], kind='accent'),
] + ui.gauge('LoadingBar_1', [0, 0], [280, 12]));

local zdLock = lockView('ZDlock', palette.gold, [
  ui.currency('mark', 'zd', [-124, 32], 32),
  ui.heading('unlock_zd_amount', '', [-98, 32], 34) + ui.left,
  ui.text('method_label', '', [-139, -16], 16, palette.slate) + ui.left,
  ui.text('unlock_zd_method', '', [139, -16], 16, palette.paper) + ui.right,
  ui.button('unlock_zd_button', [0, -70], [280, 52], kind='gold'),
]);

local nothingChosen = ui.node('EmptyNode', [312, 220], [
  ui.sprite('orbits', 'selectmusic/orbits.png') { scale: 0.55, color: palette.slate },
  ui.icon('icon', 'music', [0, 0], 64, palette.slate),
  ui.text('text', '', [0, -150], 20, palette.pale) { maxWidth: 520 },
]);

// Not saved 0 to 300, saved 301 to 421.
local favorite = ui.root([
  ui.glow('light', [26, 26], [72, 72], palette.gold) {
    opacity: 0,
    anim: { opacity: [[0, 0, 'step']] + motion.pulse(301, 421, 60, 150) },
  },
  ui.sprite('star', 'selectmusic/star_off.png', [26, 26]) {
    anim: { image: [[0, 'selectmusic/star_off.png'], [301, 'selectmusic/star_on.png']] },
  },
]);

local unlocking = ui.root([
  ui.plate('cover', [0, 0], view.size, palette.night),
  recess,
  ui.panel('shield', [0, 0], view.size) + ui.centred { touch: true },
  ui.glow('light', [0, 24], [260, 180]) { anim: { opacity: [[0, 0], [60, 90], [66, 255], [130, 80]] } },
  ui.sprite('orbits', 'selectmusic/orbits.png', [0, 24]) {
    color: palette.cyan,
    anim: { rotation: motion.tween(0, 230, 0, 900), scale: motion.tween(0, 60, 0.42, 0.24, 'in') + [[80, 0.36]] },
  },
  ui.icon('lock', 'lock', [0, 24], 56, palette.white) {
    anim: {
      image: [[0, 'ui/icon/lock.png'], [62, 'ui/icon/unlock.png']],
      rotation: motion.pulse(20, 60, 0, 9, 5),
      scale: [[61, 1]] + motion.popIn(62, 84, 1.5),
    },
  },
  ui.heading('words', '', [0, -80], 26, palette.cyan) { anim: motion.slideIn(66, 90, [0, -80], [0, -16]) },
]);

{
  'song_infonode_new.csb': ui.root([
    ui.glass('window', [312, 246], [608, 482], 'solid'),
    song,
    ui.rule('rule', [322, 356], 580),
    ui.touchArea('favorite_button', [right - 22, 436], [52, 52], favorite.children) + ui.litWhenPressed,
    levels,
    ui.caption('chart_title_label', '', [left, 70]) + ui.left,
    score,
    formLock,
    zdLock,
    nothingChosen,
    ui.node('unlock_node', view.centre),
  ]),
  'local_save/favorite_animation.csb': favorite,
  'transition_main.csb': unlocking,
}
