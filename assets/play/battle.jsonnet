// A battle's lower panes and its waiting panel. The player is cyan and on the left, the rival pink and on the right.
local badges = import 'lib/badges.libsonnet';
local motion = import 'lib/motion.libsonnet';
local palette = import 'lib/palette.libsonnet';
local svg = import 'lib/svg.libsonnet';
local ui = import 'lib/ui.libsonnet';

local sides = {
  me: { sign: -1, colour: palette.cyan, bar: 'cyan', glass: 'glass' },
  rival: { sign: 1, colour: palette.pink, bar: 'pink', glass: 'pink' },
};

local counter(name, x) = [
  ui.plate(name + '_mark', [x, -20], [4, 12], palette.judgement[name]) { slice: 1 },
  ui.node(name + '_node', [x + 33, -22]),
];

local pane(side) = local home = [208 * sides[side].sign, 0]; ui.node('panel_' + side, home, [
  ui.glass('pane', [0, 0], [328, 76], sides[side].glass),
  badges.tiers(side + '_tier', [-138, 14], 40),
  badges.tierSteps(side + '_tier_numb', [-126, 2], 12),
  ui.heading(side + '_name', '', [-112, 14], 18, sides[side].colour) + ui.left { maxWidth: 96 },
  badges.ranks(side + '_rank', [16, 14], 26),
  ui.node('score_node', [132, 11]),
  ui.heading('accur_numb', '', [114, -19], 22) + ui.right,
  ui.heading('accur_numb_0', '', [115, -21], 16, palette.pale) + ui.left,
] + counter('perfect', -148) + counter('great', -94) + counter('good', -40) + counter('miss', 14)) {
  opacity: 0,
  anim: motion.slideIn(0, 40, home, [120 * sides[side].sign, 0]),
};

// Frames 0 to 60 bring the panes in; 61 to 90 are one beat.
local panes =
  local centrepiece = {
    opacity: 0,
    anim: { opacity: motion.fadeIn(16, 40), scale: motion.popIn(16, 46) + motion.tween(61, 90, 1.1, 1) },
  };
  ui.root([
    pane('me'),
    pane('rival'),
    ui.node('parameter', children=[
      ui.sprite('mine', 'play/share_me.png'),
      ui.sprite('center_parameter_rivalscore', 'play/share_rival.png') + ui.hidden,
    ]) + centrepiece,
    ui.node('parameter_etc', children=[ui.heading('parameter_percent', '0%', [0, 0], 18) { maxWidth: 48 }])
    + centrepiece,
  ]);

local share(colour, ground) = svg.centred(80, 80, svg.circle(0, 0, 33, ground + svg.stroke(colour, 7)));

local standing(tr, side) =
  local x = 212 * sides[side].sign, left = x - 172, right = x + 172, look = sides[side];
  local caption(words, y) = ui.caption(side + '_caption_' + y, words, [left, y]) + ui.left;
  local gauge(name, bar, y, colour) =
    ui.node(name + side, [x, y], ui.gauge(bar, [0, 0], [344, 10], colour));
  local time = if side == 'me' then ui.heading('done', tr('FINISHED', '완료', '完了'), [right, -118], 18, look.colour)
  else ui.heading('time', '', [right, -118], 20);
  [
    ui.well(side + '_well', [x, -32], [392, 280]),
    ui.node(side + '_difficulty', [left, 30], [
      ui.sprite('difficulty_11', 'chart-badge-core.png', [40, 0]),
      ui.sprite('Sprite_12', 'chart-badge-large-num-01.png', [102, 0]) { scale: 0.8 },
    ]),
    ui.heading(side + '_songtitle', '', [left + 130, 30], 20) + ui.left { maxWidth: 214 },
    ui.rule(side + '_rule', [x, 2], 360),
    caption(tr('SCORE', '점수', 'スコア'), -26),
    caption(tr('ACCURACY', '정확도', '精度'), -64),
    caption(tr('TIME LEFT', '남은 시간', '残り時間'), -120),
    gauge('score_bar_', 'LoadingBar_1', -86, look.bar),
    gauge('time_bar_', 'LoadingBar_4', -142, 'white'),
    ui.node(side + '_info', children=[
      ui.heading(side + '_name', '', [left, 76], 26, look.colour) + ui.left { maxWidth: 220 },
      ui.heading(side + '_rp', '', [right - 28, 75], 20) + ui.right,
      ui.caption('rp_caption', 'RP', [right, 74]) + ui.right,
      ui.node(side + '_score', children=[ui.heading('score', '0', [right, -26], 32) + ui.right]),
      ui.node(side + '_time', children=[time + ui.right]),
    ]),
  ];

local waiting(tr) = ui.root([ui.node('waiting_popup', children=[
  ui.backdrop(image='ui/sky.png') { pos: [0, 0] },
  ui.glass('window', [0, 0], [880, 400], 'solid'),
  ui.heading('header', tr('Waiting for your rival', '상대를 기다리는 중', '相手を待っています'), [0, 164], 26, palette.cyan),
  ui.rule('header_rule', [0, 130], 840),
] + standing(tr, 'me') + standing(tr, 'rival'))]);

{
  'play/share_me.png': share(palette.cyan, svg.fill(palette.night)),
  'play/share_rival.png': share(palette.pink, { fill: 'none' }),
  'export_battle_playscreen/battle_panels.csb': panes,
} + ui.localized('07_waiting_other_player/waiting_popup_node', waiting)
