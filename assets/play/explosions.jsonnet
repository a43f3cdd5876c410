// The sheets of a hit corner note, a hit centre note and a finger.
local palette = import 'lib/palette.libsonnet';
local svg = import 'lib/svg.libsonnet';
local fx = import 'play/sheets.libsonnet';

// Cells 1 to 4 loop while a long note is held, so they stay bright. The rest gets out of the next note's way quickly.
local corner(colour, accent, power) = fx.sheet(30, 8, 256, definitions=fx.paints(colour), cell=function(t) [
  local burst = fx.phase(t, 0, 0.3), drift = fx.phase(t, 0.03, 0.55), heat = 1 - fx.phase(t, 0.1, 0.24);
  [
    fx.disc('flash', power * (78 - 26 * burst), heat),
    fx.shock(power * (28 + 44 * fx.easeOut(burst)), 7 * (1 - burst), colour, 1 - burst * burst),
    fx.rays(12, power * (52 + 68 * fx.easeOut(burst)), 52 * (1 - burst), colour, 1 - burst * burst),
    fx.sparks(9, power * (50 + 66 * fx.easeOut(drift)), 12 - 9 * drift, accent, 1 - drift),
    fx.glint(power * (104 - 110 * burst), heat),
  ],
]);

local centre(colour, accent, power) = fx.sheet(18, 6, 401, definitions=fx.paints(colour), cell=function(t) [
  fx.disc('flash', power * (130 - 40 * t), 0.9 * (1 - fx.phase(t, 0.05, 0.7))),
  fx.disc('wave', 96 + power * 84 * fx.easeOut(t), 1 - t),
  fx.shock(92 + power * 84 * fx.easeOut(t), 8 * (1 - t), colour, 1 - t),
  fx.rays(24, 120 + power * 74 * fx.easeOut(t), 56 * (1 - t), accent, 1 - t),
], density=0.75);

local held = fx.sheet(24, 5, 128, definitions=fx.paints(palette.cyan), cell=function(t) [
  fx.disc('flash', 30, 0.7),
  svg.at(0, 0, [svg.arc(0, 0, 38, a, a + 80, svg.outline(palette.cyan, 3)) for a in [0, 120, 240]], turn=240 * t),
]);

local lifted = fx.sheet(15, 4, 128, cell=function(t)
  fx.shock(28 + 20 * fx.easeOut(t), 3 * (1 - t), palette.cyan, std.pow(1 - t, 4)));

local amber = '#FF9E3D';

{
  'expl-default-perfect.png': corner(palette.cyan, palette.pink, 1),
  'expl-default-great.png': corner(palette.green, palette.green, 0.78),
  'note_gold_explosion_perf.png': corner(palette.gold, palette.white, 1),
  'note_gold_explosion_great.png': corner(amber, palette.gold, 0.78),
  'circlenote_new_fx_sheet_perf.png': centre(palette.pink, palette.cyan, 1),
  'circlenote_new_fx_sheet_great.png': centre(palette.green, palette.green, 0.7),
  'circle_gold_explosion_perf.png': centre(palette.gold, palette.white, 1),
  'circle_gold_explosion_great.png': centre(amber, palette.gold, 0.7),
  'play-touchanim-hold.png': held,
  'play-touchanim.png': lifted,
}
