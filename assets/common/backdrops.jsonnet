// The skies, and the moving parts of the animated backdrop (CCommonLayer).
local art = import 'lib/art.libsonnet';
local palette = import 'lib/palette.libsonnet';
local svg = import 'lib/svg.libsonnet';

local sky(horizon, salt) = svg.picture(1136, 640, art.sky(horizon, salt=salt), 1.5);

// Whole periods only, so that two copies side by side join.
local wave(periods, swing, colour) =
  local half = 568 / periods;
  local crest = 'M0 24q' + half / 2 + ' ' + -2 * swing + ' ' + half + ' 0';
  local curve = crest + std.repeat('t' + half + ' 0', 2 * periods - 1);
  svg.picture(1136, 48, svg.path(curve, svg.outline(colour, 1, 0.35)));

local scale(spacing, x, colour) = svg.picture(32, 640, [
  svg.line(x, y, x + (if y % (4 * spacing) == 0 then 12 else 5), y, svg.stroke(colour, 1, 0.35))
  for y in std.range(1, 639)
  if y % spacing == 0
]);

// Each readout has its own rows of the picture, so that they can show together.
local readout(row, lines) = svg.picture(160, 200, [
  svg.text(
    0, 20 + 56 * row + 14 * i, lines[i], 10, svg.fill(palette.pale, 0.45) { letter_spacing: 1.5 }, 'start', false
  )
  for i in std.range(0, std.length(lines) - 1)
]);

{
  'ui/sky.png': sky(520, 0),
  'ui/sky_high.png': sky(700, 5),
  'bg.png': sky(540, 9),
  'title-bg-square-01.png': svg.picture(1136, 160, [
    [svg.line(568 + 60 * i, 40, 568 + 130 * i, 160, svg.stroke(palette.cyan, 1, 0.06)) for i in std.range(-9, 9)],
    [svg.line(0, y, 1136, y, svg.stroke(palette.cyan, 1, y / 1600)) for y in [56, 78, 108, 148]],
  ], 1),
  'bg-line-1.png': wave(2, 16, palette.cyan),
  'bg-line-2.png': wave(3, 11, palette.pink),
  'bg-line-3.png': wave(5, 7, palette.pale),
  'bg-verbose-line1.png': scale(16, 2, palette.cyan),
  'bg-verbose-line2.png': scale(20, 18, palette.pale),
  'bg-verbose1-white.png': readout(0, ['ALTITUDE  408 KM', 'VELOCITY  7.66 KM/S', 'ORBIT  STABLE']),
  'bg-verbose2-white.png': readout(1, ['UPLINK  OPEN', 'CARRIER  44.1 KHZ', 'SIGNAL  CLEAR']),
  'bg-verbose3-white.png': readout(2, ['TEMPO  LOCKED', 'PHASE  ALIGNED', 'ALL LANES  READY']),
}
