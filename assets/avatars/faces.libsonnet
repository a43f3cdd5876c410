// The six expressions, by face id, about the origin and within 240 by 160 points.
local palette = import 'lib/palette.libsonnet';
local svg = import 'lib/svg.libsonnet';

// `look` has `ink`, `glint` (the eyes' highlight), `star` (the starry eyes' fill), `gap` (from the middle to an eye)
// and `mouth` (whether it has one).
function(look)
  local ink = svg.fill(look.ink), pen = svg.outline(look.ink, 9);
  local eyes(right) = svg.mirrored(svg.at(look.gap, -14, right));
  local openEyes(height) = [
    svg.at(x, -14, [svg.ellipse(0, 0, 18, height, ink), svg.circle(-6, -0.4 * height, 6.5, svg.fill(look.glint))])
    for x in [-look.gap, look.gap]
  ];
  local mouth(content) = if look.mouth then content;
  local cheeks(opacity) = svg.mirrored(svg.ellipse(look.gap + 30, 26, 19, 11, svg.fill('#FF7CB8', opacity)));
  local laughter = 'M-28 22H28Q28 62 0 62Q-28 62-28 22Z';
  // The anger mark, with a pale rim under it so that it reads on warm fur as well as on a dark screen.
  local vein = 'M-13-4Q-4-4-4-13M4-13Q4-4 13-4M13 4Q4 4 4 13M-4 13Q-4 4-13 4';
  [
    [cheeks(0.35), openEyes(26), mouth(svg.path('M-15 32Q0 44 15 32', pen))],
    [cheeks(0.6), eyes(svg.path('M-20 8Q0-26 20 8', pen)), mouth(svg.path('M-25 28Q0 54 25 28', pen))],
    [
      cheeks(0.75),
      eyes(svg.path('M18-18-16 0 18 16', pen)),
      mouth([svg.path(laughter, ink + svg.stroke(look.ink, 5)), svg.ellipse(0, 51, 15, 9, svg.fill('#FF7CA0'))]),
    ],
    [
      eyes([svg.path('M-18-3 18-17V4A18 18 0 0 1-18 4Z', ink), svg.path('M-23-14 24-34', pen)]),
      mouth(svg.path('M-19 44Q0 26 19 44', pen)),
      svg.at(look.gap + 42, -52, [
        svg.path(vein, svg.outline(palette.white, 11)),
        svg.path(vein, svg.outline(palette.red, 5)),
      ]),
    ],
    [
      openEyes(20),
      eyes(svg.path('M-17-40Q2-40 22-26', svg.outline(look.ink, 7))),
      svg.at(
        look.gap + 14, 14, svg.path('M0 0Q22 34 0 36Q-22 34 0 0Z', svg.fill('#6FC8FF') + svg.stroke(palette.white, 2.5))
      ),
      mouth(svg.path('M-21 44Q-11 31 0 40T21 38', svg.outline(look.ink, 8))),
    ],
    [
      cheeks(0.75),
      eyes(svg.polygon(svg.star(5, 31, 16), svg.fill(look.star) + svg.stroke(look.ink, 5))),
      mouth([svg.ellipse(0, 41, 16, 19, ink), svg.ellipse(0, 50, 9, 7, svg.fill('#FF7CA0'))]),
    ],
  ]
