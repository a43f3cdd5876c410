// The pictures of lib/fanfare.libsonnet.
local palette = import 'lib/palette.libsonnet';
local svg = import 'lib/svg.libsonnet';

// Twelve of each, so that a turn by 30 degrees loops.
local around(draw) = [draw(30 * i) for i in std.range(0, 11)];

{
  'ui/rays.png': svg.centred(512, 512, [
    svg.radial('fade', [[0.1, palette.white, 0.9], [0.5, palette.white, 0.3], [1, palette.white, 0]]),
    svg.clipped(
      'rays',
      around(function(angle) svg.polygon([[0, 0], svg.polar(270, angle - 5), svg.polar(270, angle + 5)])),
      svg.circle(0, 0, 256, svg.fill(svg.url('fade')))
    ),
  ], 1),
  'ui/dial.png': svg.centred(400, 400, [
    around(function(angle) svg.arc(0, 0, 194, angle + 4, angle + 26, svg.outline(palette.white, 2.5))),
    svg.circle(0, 0, 182, svg.outline(palette.white, 1.5, 0.45)),
  ], 1.5),
}
