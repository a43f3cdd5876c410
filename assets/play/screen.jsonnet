// The two layouts around the note field. Both enter in frames 0 to 60 and loop from there.
local badges = import 'lib/badges.libsonnet';
local motion = import 'lib/motion.libsonnet';
local palette = import 'lib/palette.libsonnet';
local ui = import 'lib/ui.libsonnet';
local field = import 'play/field.libsonnet';

local loopEnd = 60 + 1200;
local turning(turns) = { anim: { rotation: motion.spin(60, loopEnd, turns) } };
// Unseen until the entrance is played.
local arriving(from, to, pos, offset) = { opacity: 0, anim: motion.slideIn(from, to, pos, offset) };
// The panes' glass breathes once a loop, so that their loop, like the stage's, runs from frame 60.
local breathing = { anim: { opacity: motion.pulse(60, loopEnd, 255, 215) } };

local background = ui.node('bg-loop', children=[ui.node('bg-loop', children=[
  ui.backdrop('bg_base', 'play/sky.png'),
  ui.sprite('bg-cyber-layer1', 'play/orbit.png', ui.centre) + turning(1),
  ui.sprite('bg-cyber-layer2', 'play/orbit.png', ui.centre) + turning(-1) { scale: 1.12, opacity: 130 },
  ui.glow('bg-cyber-layer3', ui.centre, [280, 280], palette.violet)
  { opacity: 30, anim: { opacity: motion.pulse(60, loopEnd, 30, 70, 4) } },
])]);

local lane(index) = ui.node('lane_' + index, ui.centre, [ui.sprite('bed', 'play/lane.png', [372, 0])]) {
  rotation: field.laneAngles[index],
  opacity: 110,
  anim: { opacity: motion.tween(6 * index, 6 * index + 30, 110, 255) },
};

// The borders of the touch lanes, with the keys that stand for them.
local touchArea =
  local border(pos, size) = ui.panel('', pos, size) + ui.centred { fill: palette.pale + '1C' };
  local key(letter, pos) = ui.caption('key_' + letter, letter, pos) { opacity: 170 };
  local borders = [border([0, y], [1, 140]) for y in [-164, 164]] + [border([x, 0], [260, 1]) for x in [-224, 224]];
  local keys = [key('E', [-95, 47]), key('D', [-95, -47]), key('I', [95, 47]), key('K', [95, -47])];
  ui.node('toucharea', ui.centre, borders + keys + [key('SPACE', [0, -73])]);

local lanes = ui.node('lane-ctrl', children=[
  ui.panel('darker', [0, 0], [ui.width, ui.height]) + ui.hidden { fill: palette.night + '80' },
  ui.glow('brighter', ui.centre, [560, 400], '#122C66'),
] + [lane(index) for index in std.range(0, 3)] + [
  ui.sprite('hub', 'play/hub.png', ui.centre) { anim: { scale: motion.pulse(0, 30, 1, 1.08) } },
  ui.sprite('ticks', 'play-judgecircle-tick.png', ui.centre) + turning(-1) { opacity: 110 },
  ui.sprite('play-judgecircle', 'play-judgecircle.png', ui.centre) + ui.additive
  + { children: [ui.sprite('sockets', 'play/sockets.png', [128, 112]) + ui.additive] },
  touchArea,
]);

local rankingRow(index) =
  ui.plate('single_rank_' + ['1st', '2nd', '3rd', '4th'][index], [0, -42 * index], [208, 36], palette.white)
  + ui.hidden {
    image: 'play/row.png',
    children: [
      ui.heading('single_rank', '', [16, 18], 18),
      ui.text('single_label', '', [32, 18], 14) + ui.left { maxWidth: 104 },
      ui.heading('single_score', '', [198, 18], 18) + ui.right,
    ],
  };

// The characters and the ranking stand in the wedges between the lanes, where no note passes.
local sides = { me: 112, rival: 1024 };
local character(side) = ui.node('cha_' + side + '_node', [sides[side], 352]) { scale: 0.34, color: '#D0D8E8' };

local upperPane = ui.node('upper-pane-ctrl', [568, 604], [
  ui.glass('pane', [0, 0], [600, 56]) + breathing,
  ui.sprite('difficulty', 'chart-badge-core.png', [-244, 4]),
  ui.sprite('song_level', 'chart-badge-large-num-01.png', [-182, 4]) { scale: 0.8 },
  ui.heading('songtitle', '', [-152, 4], 22) + ui.left { maxWidth: 250 },
  ui.heading('bpm', '', [152, 4], 18, palette.pale) + ui.right,
  ui.caption('bpm_caption', 'BPM', [158, 3], palette.slate) + ui.left,
  ui.heading('time', '00:00', [218, 4], 22) + ui.left,
] + ui.gauge('rankbar_0', [-2, -18], [564, 4])) + arriving(14, 60, [568, 604], [0, 64]);

local counter(name, x) = [
  ui.caption(name + '_caption', std.asciiUpper(name), [x, 18], palette.judgement[name]) { spacing: 0.5 },
  ui.node(name, [x + 12, -8]) { scale: 1.3 },
];

local lowerPane = ui.node('lower-pane-ctrl', [568, 46], [
  ui.glass('pane', [0, 0], [664, 76]) + breathing,
  ui.caption('score_caption', '', [-312, 20]) + ui.left,
  ui.node('score', [-232, -8]),
  ui.caption('rate_caption', '', [308, 20]) + ui.right,
  ui.node('rate', [294, -10.5]),
] + counter('perfect', -120) + counter('great', -36) + counter('good', 40) + counter('miss', 112)
  + ui.gauge('rankbar', [-2, -28], [620, 4], 'pink')) + arriving(14, 60, [568, 46], [0, -88]);

local pauseAt = [904, 604];

{
  'interface_main.csb': ui.root([
    background,
    lanes,
    ui.node('Characters', children=[character('me'), character('rival')]),
    ui.node('single_rank', [1008, 380], [rankingRow(index) for index in std.range(0, 3)]),
  ]),

  'panels.csb': ui.root([
    upperPane,
    lowerPane,
    ui.node('player_info', children=[
      badges.tiers('me_rank', [56, 224], 44),
      // The code shifts the two numbers by -5 and +85 points; each then ends at its ones digit.
      ui.node('me_score', [sides.me + 47, 224]) { scale: 0.85 },
      ui.node('rival_score', [sides.rival - 38, 224]) { scale: 0.85 },
      ui.text('player_me', '', [sides.me, 196], 16) + ui.hidden,
    ]),
    ui.glow('play_pause_button_glow', pauseAt, [104, 104], '#14607A') + ui.hidden,
    ui.iconButton('play_pause_button', 'pause', pauseAt, 56) + ui.hidden,
  ]),
}
