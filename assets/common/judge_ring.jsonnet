// The judgement ring with a socket on every lane. The title and the login scene show it too.
local palette = import 'lib/palette.libsonnet';
local svg = import 'lib/svg.libsonnet';

local radius = 92, slope = 26.565;
local socket = svg.circle(radius, 0, 27, svg.outline(palette.cyan, 1.875));

{
  'play-judgecircle.png': svg.centred(256, 224, svg.glowing(4, [
    svg.circle(0, 0, radius, svg.outline(palette.cyan, 2.5)),
    [svg.at(0, 0, socket, turn=angle) for angle in [slope, 180 - slope, 180 + slope, -slope]],
  ])),
}
