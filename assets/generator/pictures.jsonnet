// The stage's ground, the light on its cards and the prototype's samples.
local art = import 'lib/art.libsonnet';
local icons = import 'lib/icons.libsonnet';
local palette = import 'lib/palette.libsonnet';
local svg = import 'lib/svg.libsonnet';

local band = svg.picture(1012, 344, [
  svg.rect(0, 0, 1012, 344, svg.fill(palette.night, 0.8)),
  svg.haze(506, 172, 560, 220, palette.blue, 0.35),
  svg.haze(506, 344, 420, 70, palette.violet, 0.5),
  art.stars(1012, 344, 70, 3),
  [svg.ellipse(506, 172, 190 * i, 52 * i, svg.outline(palette.pale, 1, 0.14)) for i in [1, 2, 3]],
  [svg.line(0, y, 1012, y, svg.stroke(palette.cyan, 1.5, 0.6)) for y in [1, 343]],
  [svg.rect(22 * i, y, 1, 6, svg.fill(palette.cyan, 0.4)) for i in std.range(1, 45) for y in [2, 336]],
], 1.5);

// Sample 03 is made with the matching prototype's pictures.
local samples = {
  '02': ['bolt', palette.gold],
  '04': ['music', palette.cyan],
  '06': ['star', palette.pink],
  '07': ['clock', palette.green],
  '08': ['orbit', palette.violet],
};
local sample(key) = local icon = samples[key][0], colour = samples[key][1]; svg.centred(128, 160, [
  svg.haze(0, 0, 64, 64, colour, 0.7),
  svg.polygon(svg.regular(6, 48), svg.fill(palette.navy) + svg.stroke(colour, 3)),
  icons.draw(icon, 0, 0, 48, colour),
]);

{
  'generator/band.png': band,
  'generator/highlight.png': svg.centred(208, 264, [
    svg.blurred(7, svg.cutRect(-81, -109, 162, 218, 21, svg.outline(palette.white, 10))),
    svg.cutRect(-81, -109, 162, 218, 21, svg.outline(palette.white, 4)),
  ]),
  'generator/pedestal.png': svg.centred(232, 320, svg.haze(0, 138, 116, 22, palette.cyan, 0.7), 0.5),
} + { ['plugin-item-sample' + key + '.png']: sample(key) for key in std.objectFields(samples) }
