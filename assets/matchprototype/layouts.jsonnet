// The layouts of the matching scene's prototype.
local motion = import 'lib/motion.libsonnet';
local palette = import 'lib/palette.libsonnet';
local ui = import 'lib/ui.libsonnet';

local side(number, x, glass, icon, difficulty) = [
  ui.glass('glass_' + number, [x, 320], [320, 368], glass),
  ui.ring('socket_' + number, [x, 424], 112, palette.steel),
  ui.sprite(icon, 'plugin-item-sample03.png', [x, 424]),
  ui.heading('player_' + number + '_name', '', [x, 336]),
  ui.text('player_' + number + '_rp', '', [x, 304], 18, palette.pale),
  ui.rule('rule_' + number, [x, 276], 272),
  ui.heading('player' + number + '_song', '', [x, 248], 20) { maxWidth: 280 },
  ui.text('player' + number + '_song_artist', '', [x, 220], 16, palette.pale),
  ui.sprite(difficulty, 'difficulty.png', [x - 84, 176]),
  ui.text('player' + number + '_bpm', '', [x + 124, 176], 18, palette.pale) + ui.right,
];

local spinner(name, image, turns) = ui.sprite(name, image, ui.centre) { anim: { rotation: motion.spin(0, 720, turns) } };
local arriving(node, from) = node { anim: motion.slideIn(from, from + 30, node.pos, [64, 0]) };

{
  'match_players.csb': ui.root(
    side('01', 200, 'glass', 'player_icon_sample_l', 'difficulty')
    + side('02', 936, 'pink', 'player_icon_sample_r', 'difficulty_0')
  ),

  'idle_loop.csb': ui.root([
    ui.backdrop(),
    spinner('inner', '6_1_spin_vector.png', 1),
    spinner('middle', '5_1_trans_vector.png', -1),
    spinner('outer', '5_3_trans_vector.png', 2),
    ui.sprite('versus', 'vs.png', ui.centre) { anim: { opacity: motion.pulse(0, 720, 255, 140, 8) } },
    ui.embed('FileNode_1', 'match_players.csb'),
  ]),

  'flashlight.csb': ui.root([
    ui.node('adjust_node', ui.centre, [ui.embed('adjustment', 'match_players.csb', [-568, -320])])
    { anim: { scale: motion.tween(0, 40, 1, 1.12), opacity: motion.fadeOut(0, 40) } },
    ui.sprite('complete', 'complete.png', [568, 112]) { anim: { opacity: motion.fadeIn(10, 40) } },
    ui.panel('flash', [0, 0], [ui.width, ui.height]) { fill: palette.white, anim: { opacity: motion.fadeOut(0, 24) } },
  ]),

  'mediainfo.csb': ui.root([
    ui.backdrop(),
    ui.glow('halo', [312, 336], [440, 440], palette.violet),
    ui.ring('orbit', [312, 336], 256),
    ui.sprite('cover', 'plugin-item-sample03.png', [312, 336]) { anim: { scale: motion.tween(0, 30, 1, 1.8, 'backOut') } },
    arriving(ui.caption('now_playing', 'UP NEXT', [488, 400], palette.cyan) + ui.left, 0),
    arriving(ui.heading('song', 'MYSONG', [488, 352], 56) + ui.left, 6),
    arriving(ui.text('artist', 'ArtistName!!!', [488, 300], 24, palette.pale) + ui.left, 12),
    arriving(ui.sprite('difficulty', 'difficulty.png', [530, 256]), 18),
  ]),

  'loading_icon.csb': ui.root([
    ui.sprite('ticks', '6_2_spin_vector.png') { scale: 0.4, anim: { rotation: motion.spin(0, 180) } },
    ui.caption('loading', 'LOADING', [52, 0]) + ui.left { anim: { opacity: motion.pulse(0, 180, 255, 90, 2) } },
  ]),
}
