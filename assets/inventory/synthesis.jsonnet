// A synthesis: its purchase, its effect and its two outcomes.
local card = import 'card.libsonnet';
local badges = import 'lib/badges.libsonnet';
local fanfare = import 'lib/fanfare.libsonnet';
local motion = import 'lib/motion.libsonnet';
local palette = import 'lib/palette.libsonnet';
local svg = import 'lib/svg.libsonnet';
local ui = import 'lib/ui.libsonnet';

local origin = [0, 0];
local darkness = ui.veil() { fill: palette.night + 'F9' };
local confirm(pos) = ui.captionedButton('button_confirm', 'button_confirm_fx', 'purchase_text', pos, 'primary');

local figure(stem, x, unit) = [
  ui.well(stem + '_well', [x, -86], [312, 48]),
  ui.text(stem + '_text', '', [x - 140, -86], 18, palette.pale) + ui.left { maxWidth: 150 },
  ui.heading(stem + '_value', '', [x + 108, -86], 26) + ui.right,
  unit { pos: [x + 128, -86] },
];

local purchase = ui.popup([720, 520], header='synth_header_text', children=[
  card.slot(2, [-240, 64]),
  ui.icon('plus', 'plus', [-130, 64], 32),
  card.slot(3, [-20, 64]),
  ui.glow('promise', [240, 64], [300, 340], palette.gold) { opacity: 130 },
  ui.icon('arrow', 'next', [110, 64], 40, palette.cyan),
  card.slot(1, [240, 64]),
  ui.paragraph('synth_warn_text', '', [0, -142], [640, 44], 16, palette.pink),
  ui.captionedButton('button_cancel', 'cancel_animation', 'purchase_text', [-108, -206], 'plain'),
  ui.captionedButton('button_purchase', 'purchase_animation', 'purchase_text', [108, -206], 'gold'),
] + figure('synthesis_rate', -164, ui.heading('percent', '%', origin, 20, palette.pale))
  + figure('synthesis_cost', 164, ui.currency('form', 'form', origin, 26)));

// The two cards circle each other ever faster and closer, and meet in a card that flickers, undecided.
local effect =
  local leaves = 24, meets = 132, ends = 200;
  local course(frame, angle) =
    local t = (frame - leaves) / (meets - leaves), point = svg.polar(260 * (1 - t * t), angle + 900 * t * t);
    [frame, [point[0], 0.5 * point[1]]];
  local source(number, angle) = card.slot(number, origin, 1.2) { anim: {
    pos: [course(frame, angle) for frame in std.range(leaves, meets) if frame % 2 == 0],
    scale: motion.popIn(0, 16) + motion.tween(leaves, meets, 1, 0.3, 'in'),
    opacity: motion.fadeIn(0, 10) + motion.fadeOut(meets - 8, meets),
  } };
  local dial(name, scale, turn, colour) = ui.sprite(name, 'ui/dial.png') { color: colour, anim: {
    opacity: motion.fadeIn(0, 30),
    rotation: motion.tween(0, ends, 0, turn, 'in'),
    scale: [[0, scale, 'in'], [meets, 0.3 * scale, 'expoOut'], [ends, scale]],
  } };
  ui.root([
    darkness { anim: { opacity: motion.fadeIn(0, 12) } },
    ui.glow('core', origin, [560, 560]) { anim: { scale: motion.tween(0, meets, 0.2, 1.2, 'in') } },
    dial('outer', 1.45, 540, palette.cyan),
    dial('inner', 1.1, -720, palette.pink),
    source(2, 270),
    source(3, 90),
    card.slot(1, origin, 1.3) { anim: {
      opacity: [[meets - 1, 0, 'step']] + motion.pulse(meets, ends, 230, 70, 5),
      scale: motion.popIn(meets, meets + 24, 0.3),
    } },
  ] + fanfare.burst(palette.cyan, origin, meets, 56, 1.4) + [
    ui.glow('flare', origin, [1000, 800], palette.white) { anim: { opacity: motion.tween(176, ends, 0, 255, 'in') } },
  ]);

// Frames 0 to 30 open it, 41 to 280 loop.
local success =
  local at = [-208, 0], textX = 24;
  local turning(degrees) = [[0, -degrees / 8], [30, 0], [41, 0], [280, degrees]];
  local arriving(node, from) = node { anim: motion.slideIn(from, from + 18, node.pos, [40, 0]) };
  ui.root([
    darkness,
    ui.sprite('rays', 'ui/rays.png', at) + ui.additive
    { color: palette.gold, opacity: 170, scale: 1.4, anim: { rotation: turning(60) } },
    ui.sprite('dial', 'ui/dial.png', at) { color: palette.gold, opacity: 170, anim: { rotation: turning(-30) } },
    card.slot(1, at, 1.35)
    { anim: { scale: motion.tween(0, 22, 1.5, 1, 'backOut'), y: motion.pulse(41, 280, 0, 8, 2) } },
    arriving(ui.heading('success_header_text', '', [textX, 116], 38, palette.gold) + ui.left { maxWidth: 460 }, 4),
    ui.rule('rule', [textX + 200, 78], 480, palette.gold),
    ui.heading('avatar_name', '', [textX, 28], 44) + ui.left { maxWidth: 320 },
    ui.paragraph('success_detail_text', '', [textX + 220, -40], [440, 56], 19, palette.pale) { align: 'left' },
    confirm([textX + 96, -120]),
  ] + [
    badges.gradeMark('card_rank_' + mark, mark, 1.2) { pos: [0, 26], anchor: [0, 0.5] }
    for mark in badges.gradeNames + ['silver_plus', 'gold_plus']
  ] + fanfare.burst(palette.gold, at, 1, 29, 1.2));

// The two cards spring apart again.
local failure =
  local survivor(number, x) = [
    card.slot(number, [x, 52]) { anim: {
      x: motion.tween(4, 40, 0, x, 'backOut'),
      rotation: [[4, 0], [18, x / 10, 'sineInOut'], [40, -x / 30, 'sineInOut'], [65, 0]],
    } },
    ui.well('point_well_' + number, [x, -90], [216, 40]),
    ui.text('synth_point_text_0' + number, '', [x - 96, -90], 16, palette.pale) + ui.left { maxWidth: 156 },
    ui.heading('synth_point_value_0' + number, '', [x + 94, -90], 22) + ui.right,
  ];
  ui.root([
    ui.veil(),
    ui.glass('window', origin, [600, 496], 'solid'),
    ui.heading('failed_header_text', '', [0, 212], 26, palette.red) { maxWidth: 520 },
    ui.rule('rule', [0, 180], 568, palette.slate),
    ui.icon('cross', 'close', [0, 52], 56, palette.red) { anim: { scale: motion.popIn(20, 44, 0) } },
    ui.paragraph('failed_detail_text', '', [0, -138], [536, 40], 17, palette.pale),
    confirm([0, -196]),
  ] + survivor(1, -140) + survivor(2, 140)) { anim: { opacity: motion.fadeIn(0, 8) } };

{
  'synthesis_purchase.csb': purchase,
  'synthesis_fx.csb': effect,
  'synthesis_success_fx.csb': success,
  'synthesis_failed_fx.csb': failure,
}
