// The reel's card, and the light behind the reel, at its launch and while it rolls.
local badges = import 'lib/badges.libsonnet';
local fanfare = import 'lib/fanfare.libsonnet';
local motion = import 'lib/motion.libsonnet';
local palette = import 'lib/palette.libsonnet';
local svg = import 'lib/svg.libsonnet';
local ui = import 'lib/ui.libsonnet';
local parts = import 'parts.libsonnet';

local origin = [0, 0], halfWidth = parts.size[0] / 2, halfHeight = 172;

// Frames 0 to 1 are its rest, 1 to 30 its pick, and from 30 it is taken.
local card =
  local rest = parts.cardScale, picked = 1.1 * rest, taken = 1.24 * rest;
  local sparks(name, from, frames, reach) =
    ui.node(name, children=fanfare.burst(palette.gold, origin, from, frames, reach))
    + ui.hidden { anim: { visible: [[0, false], [from, true], [from + frames, false]] } };
  local scanLine = ui.rule('silver_digitalline', origin, 152, palette.white) + ui.hidden;
  local face = [
    if std.startsWith(part.name, 'hologram') then part { children: [scanLine] } else part
    for part in badges.cardFace(origin)
  ];
  ui.root([
    ui.sprite('rays', 'ui/rays.png') + ui.additive {
      color: palette.gold,
      opacity: 0,
      anim: {
        opacity: motion.tween(1, 16, 0, 220),
        scale: motion.tween(1, 30, 0.4, 0.95) + motion.tween(31, 90, 0.95, 1.8),
        rotation: [[0, 0], [90, 60]],
      },
    },
    ui.node('item', children=face + [
      parts.highlight('card_select') + ui.hidden { anim: { color: [[1, palette.cyan], [6, palette.gold]] } },
      ui.plate('flash', origin, badges.cardSize, palette.white) + ui.additive {
        opacity: 0,
        anim: { opacity: [[1, 0], [3, 200, 'out'], [22, 0], [50, 0, 'in'], [88, 255], [120, 0]] },
      },
      parts.strike('card_disable_overlay') + ui.hidden,
    ]) {
      scale: rest,
      anim: { scale: motion.tween(1, 20, rest, picked, 'backOut') + motion.tween(30, 88, picked, taken, 'backIn') },
    },
    sparks('pick_sparks', 2, 27, 0.6),
    sparks('take_sparks', 32, 56, 1.1),
  ]);

// Each streak crosses the stage `laps` times in `frames`, from a start of its own.
local streaks(stem, count, frames, laps, length, opacity) = [
  local edge = halfWidth + length / 2, phase = 0.02 + 0.96 * svg.noise(i, 2), lap = frames / laps;
  local y = (halfHeight - 10) * (2 * (i - 0.5) / count - 1), start = edge * (2 * phase - 1);
  local comesRound(n) = [[(n + phase) * lap, -edge, 'step'], [(n + phase) * lap + 0.01, edge]];
  ui.rule(stem + i, [start, y], length, [palette.cyan, palette.pink, palette.white][i % 3]) + ui.additive {
    size: [length, 3],
    opacity: opacity,
    anim: { x: [[0, start]] + std.flatMap(comesRound, std.range(0, laps - 1)) + [[frames, start]] },
  }
  for i in std.range(1, count)
];

local overlay = ui.root(streaks('rush_', 16, 60, 2, 420, 190) + [
  ui.glow('rail_glow_' + side, [0, side * halfHeight], [1300, 72])
  { anim: { opacity: motion.pulse(0, 60, 255, 120, 2) } }
  for side in [-1, 1]
]);

// Two shutters close, a core charges between them, and they open on the cards, which are shown in frame 75.
// The launch plays frames 0 to 180, so the last spark fades out in frame 180.
local transition =
  local shutter(side) = ui.panel('shutter_' + side, origin, [halfWidth, 2 * halfHeight - 4], [
    ui.rule('edge', [halfWidth * (1 - side) / 2, halfHeight], 2 * halfHeight, palette.cyan) { rotation: 90 },
  ]) {
    anchor: [(1 - side) / 2, 0.5],
    fill: palette.navy + 'FF',
    anim: { x: motion.tween(0, 24, side * halfWidth, 0) + motion.tween(92, 140, 0, side * (halfWidth + 4), 'inOut') },
  };
  local charging = motion.fadeIn(12, 36) + motion.fadeOut(88, 104);
  local dial(name, scale, turn, colour) = ui.sprite(name, 'ui/dial.png') {
    color: colour,
    anim: {
      opacity: charging,
      rotation: motion.tween(12, 104, 0, turn, 'in'),
      scale: motion.tween(12, 44, 0.1, scale, 'backOut') + motion.tween(88, 104, scale, 2 * scale),
    },
  };
  ui.root([
    shutter(-1),
    shutter(1),
    ui.glow('core', origin, [420, 420]) { anim: { opacity: charging, scale: motion.tween(12, 90, 0.3, 1.3, 'in') } },
    dial('outer', 0.74, 300, palette.cyan),
    dial('inner', 0.5, -420, palette.pink),
    ui.icon('mark', 'orbit', origin, 96, palette.white) { anim: { opacity: charging } },
  ] + fanfare.burst(palette.cyan, origin, 90, 90, 1.4));

{
  'select_node_new.csb': card,
  'line_flow.csb': ui.root(streaks('flow_', 9, 480, 1, 260, 110)),
  'gacha_overlay.csb': overlay,
  'spindex_trans.csb': transition,
}
