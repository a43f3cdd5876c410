// What tutorial scripts draw besides the guide.
local roster = import 'avatars/roster.libsonnet';
local art = import 'lib/art.libsonnet';
local palette = import 'lib/palette.libsonnet';
local svg = import 'lib/svg.libsonnet';

local namePlate(name) = svg.picture(152, 30, [
  svg.cutRect(0, 0, 152, 30, 10, svg.fill(palette.cyan)),
  svg.text(74, 21, std.asciiUpper(name), 18, svg.fill(palette.night) { letter_spacing: 2 }),
]);

{
  // A window is centred on the screen, so it is as large as the screen.
  'avatar_res/window.png': svg.picture(1136, 640, [
    svg.linear('shade', [[0, palette.night, 0.2], [0.55, palette.night, 0.3], [1, palette.night, 0.85]]),
    svg.rect(0, 0, 1136, 640, svg.fill(svg.url('shade'))),
    svg.at(32, 470, art.glass(1072, 158, cut=28, opacity=0.97)),
  ], 1.5),
  'avatar_res/cursor.png': svg.centred(24, 24, svg.glowing(2, svg.path('M-7-5H7L0 6Z', svg.fill(palette.cyan)))),
  'avatar_res/marker.png': svg.centred(144, 144, svg.glowing(4, [
    svg.circle(0, 0, 48, svg.outline(palette.pink, 2)),
    [svg.arc(0, 0, 57, angle - 22, angle + 22, svg.outline(palette.pink, 4)) for angle in [45, 135, 225, 315]],
  ])),
} + {
  ['avatar_res/name_%04d.png' % id]: namePlate(roster[id].name.en)
  for id in std.range(0, std.length(roster) - 1)
}
