// Drawings that several screens share. They return SVG content; `assets/common` bakes the standard ones.
local palette = import 'palette.libsonnet';
local svg = import 'svg.libsonnet';

local metalPaint(id, metal) = svg.linear(id, [metal.light, metal.base, metal.dark], [0.2, 0], [0.8, 1]);

{
  metalPaint: metalPaint,

  // A glass panel that fills (0, 0, width, height).
  glass(width, height, accent=palette.cyan, cut=20, opacity=0.88):: [
    svg.linear('glass', [[0.2, '#17265A', opacity], [0.8, '#0C1433', opacity]]),
    svg.cutRect(0.5, 0.5, width - 1, height - 1, cut, svg.fill(svg.url('glass')) + svg.stroke(palette.pale, 1, 0.3)),
    svg.path('M1 ' + 0.7 * cut + 'V1H' + 0.7 * cut, svg.outline(accent, 2)),
    svg.line(width - cut - 0.5, height - 1.5, width - 1.5, height - cut - 0.5, svg.stroke(accent, 2)),
  ],

  stars(width, height, count, salt=0):: [
    local random(channel) = svg.noise(i, salt + channel);
    local colour = [palette.white, palette.pale, palette.white, palette.cyan, palette.pale, palette.pink][i % 6];
    if i % 23 == 0 then svg.sparkle(random(1) * width, random(2) * height, 3 + 3 * random(3), svg.fill(colour, 0.8))
    else svg.circle(random(1) * width,
                    random(2) * height,
                    0.5 + 0.8 * std.pow(random(3), 3),
                    svg.fill(colour, 0.2 + 0.65 * random(4)))
    for i in std.range(1, count)
  ],

  // The whole screen: stars and orbits above the lit rim of a planet whose top is at `horizon`.
  sky(horizon=520, tint=palette.cyan, salt=0)::
    local radius = 1300, x = 680, y = horizon + radius;
    [
      svg.linear('sky', [palette.night, palette.navy, palette.dusk]),
      svg.rect(0, 0, 1136, 640, svg.fill(svg.url('sky'))),
      svg.haze(960, 90, 520, 300, palette.violet, 0.2),
      svg.haze(1080, 220, 300, 200, palette.pink, 0.08),
      svg.haze(120, 300, 480, 320, palette.blue, 0.13),
      $.stars(1136, 640, 230, salt),
      [svg.circle(x, y, radius + lift, svg.outline(palette.pale, 1, 0.07)) for lift in [110, 250, 420]],
      svg.radial('air', [[0.89, tint, 0.6], [0.905, tint, 0.24], [0.935, palette.blue, 0.1], [1, palette.blue, 0]]),
      svg.circle(x, y, radius / 0.895, svg.fill(svg.url('air'))),
      svg.radial('planet', [[0.88, palette.night], [0.965, '#0C1840'], [0.992, '#16377A'], [1, '#2C7FC0']]),
      svg.circle(x, y, radius, svg.fill(svg.url('planet')) + svg.stroke(tint, 1.2, 0.75)),
      svg.haze(x + 190, horizon + 14, 260, 26, tint, 0.3),
    ],

  // Currency marks, 48 points across, about the origin.
  currency: {
    zd: [
      metalPaint('zd', palette.grade.gold),
      svg.circle(0, 0, 22, svg.fill(svg.url('zd'))),
      svg.circle(0, 0, 17, svg.fill('#B9770F', 0.55) + svg.stroke(palette.grade.gold.light, 1.5, 0.8)),
      svg.path('M-7-8H7L-7 8H7', svg.outline('#FFFBE6', 4.5)),
    ],
    form: [
      svg.polygon(svg.regular(6, 23), svg.fill('#1784D6')),
      svg.path('M0-23 20-11.5 0 0-20-11.5Z', svg.fill('#C4FBFF')),
      svg.path('M0 0V23L-20 11.5V-11.5Z', svg.fill(palette.cyan)),
      svg.polygon(svg.regular(6, 11), svg.fill(palette.white, 0.45)),
    ],
  },

  // A tier's badge, 128 points across, about the origin. Higher tiers grow wings, then a crown.
  tierBadge(name, level)::
    local metal = palette.tier[name], paint = svg.fill(svg.url('tier' + name));
    local feathers = ['M30-16 62-34 56-14 34 0Z', 'M34 4 58-9 52 9 34 17Z', 'M32 21 51 14 43 29 22 35Z'];
    local chevrons(count) =
      [
        svg.at(0, 12 * i - 6 * (count - 1), svg.path('M-15 3 0-8 15 3V10L0-1-15 10Z', paint))
        for i in std.range(0, count - 1)
      ];
    local emblem = [
      svg.circle(0, 0, 13, svg.outline(metal.light, 3) + { stroke_dasharray: '3 7.2' }),
      chevrons(1),
      chevrons(2),
      chevrons(3),
      svg.sparkle(0, 0, 25, paint),
      [
        svg.path('M-11-14H11L20-3 0 21-20-3Z', paint),
        svg.path('M-20-3H20M-7-3 0 21 7-3 0-14Z', svg.outline(metal.dark, 1.2)),
      ],
      svg.path('M6-24-15 4H-2L-6 24 15-5H2Z', paint),
      svg.polygon(svg.star(5, 24, 11), paint),
    ][level];
    [
      metalPaint('tier' + name, metal),
      if level > 0 then svg.haze(0, 0, 63, 63, metal.base, 0.55),
      svg.mirrored([svg.path(feather, paint) for feather in feathers[:[0, 0, 1, 2, 2, 3, 3, 3][level]]]),
      if level >= 6 then svg.path('M-22-34-27-55-11-47 0-63 11-47 27-55 22-34Z', paint),
      if level >= 4 then svg.path('M-15 40 0 60 15 40Z', paint),
      svg.polygon(svg.regular(6, 44), paint + svg.stroke(palette.night, 3)),
      svg.polygon(svg.regular(6, 35), svg.fill(palette.navy) + svg.stroke(metal.dark, 1.5)),
      svg.path('M0-35 30-17.5-30 10V-17.5Z', svg.fill(metal.base, 0.16)),
      emblem,
    ],

  // A rank ('aaa' to 'd') as letters about the origin, `size` high and at most 2.3 times as wide.
  rankLetters(rank, size)::
    local letters(style) = svg.group(
      svg.text(0, 0.33 * size, std.asciiUpper(rank), size, style), { transform: 'skewX(-10)' }
    );
    [
      svg.linear(
        'rank', [[0.25, palette.rank[rank].light], [0.55, palette.rank[rank].base], [0.9, palette.rank[rank].dark]]
      ),
      svg.blurred(size / 14, letters(svg.fill(palette.rank[rank].base, 0.7))),
      letters(svg.fill(svg.url('rank'))),
    ],

  // The pictures PREFIX0.png to PREFIX9.png, and PREFIXkey.png for each of `extras`: { text, width?, opacity? }.
  digitSet(prefix, width, height, size, colour=palette.white, extras={}, baseline=0.33 * size)::
    local glyph(shape) =
      local full = { width: width, opacity: 1 } + shape;
      svg.centred(full.width, height, svg.text(0, baseline, full.text, size, svg.fill(colour, full.opacity)));
    { [prefix + digit + '.png']: glyph({ text: '' + digit }) for digit in std.range(0, 9) }
    + { [prefix + key + '.png']: glyph(extras[key]) for key in std.objectFields(extras) },
}
