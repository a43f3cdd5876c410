// The four grades of avatar card: frames, tags, holograms and the borders of profile pictures.
local art = import 'lib/art.libsonnet';
local badges = import 'lib/badges.libsonnet';
local palette = import 'lib/palette.libsonnet';
local svg = import 'lib/svg.libsonnet';

local width = badges.cardSize[0], height = badges.cardSize[1];
local shape(style={}) = svg.cutRect(2, 2, width - 4, height - 4, 20, style);

local frame(level) =
  local metal = palette.grade[badges.gradeNames[level]];
  svg.picture(width, height, [
    art.metalPaint('rim', metal),
    svg.linear('ground', [palette.navy, palette.dusk]),
    shape(svg.fill(svg.url('ground'))),
    svg.clipped('card', shape(), [
      svg.haze(80, 104, 130, 140, metal.base, 0.35 + 0.12 * level),
      if level >= 2 then [
        svg.polygon(
          [[80, 92], svg.polar(170, 30 * i, 80, 92), svg.polar(170, 30 * i + 13, 80, 92)], svg.fill(metal.light, 0.07)
        )
        for i in std.range(0, 11)
      ],
      [svg.circle(80, 92, 52 + 16 * i, svg.outline(metal.light, 0.8, 0.2)) for i in std.range(0, level)],
      art.stars(width, 168, 22, level),
      svg.rect(0, 172, width, 44, svg.fill(palette.night, 0.85)),
      svg.line(0, 172, width, 172, svg.stroke(metal.base, 1, 0.8)),
    ]),
    shape(svg.outline(svg.url('rim'), 2 + 0.5 * level)),
  ], 3);

local mark(grade, suffix='') = svg.picture(88, 22, [
  svg.linear('tag', [palette.grade[grade].light, palette.grade[grade].base]),
  svg.cutRect(0, 0, 88, 22, 7, svg.fill(svg.url('tag'))),
  svg.text(43, 16, std.asciiUpper(grade) + suffix, 14, svg.fill(palette.night) { letter_spacing: 1 }),
], 4);

local border(grade) = svg.picture(100, 100, [
  art.metalPaint('rim', palette.grade[grade]),
  svg.cutRect(2, 2, 96, 96, 16, svg.outline(svg.url('rim'), 4)),
]);

// Two of these, their colours half a turn apart, cross-fade.
local foil(grade, phase) =
  local colours = if grade == 'gold' then [palette.gold, palette.pink] else [palette.cyan, palette.violet];
  svg.picture(width, height, [
    svg.linear(
      'foil', [[i / 8, colours[std.floor(i / 2) % 2], (i + phase) % 2 * 0.3] for i in std.range(0, 8)], to=[1, 1]
    ),
    shape(svg.fill(svg.url('foil'))),
    [
      svg.sparkle(
        16 + 128 * svg.noise(i, phase), 16 + 150 * svg.noise(i, phase + 2), 3 + i, svg.fill(palette.white, 0.8)
      )
      for i in std.range(1, 5)
    ],
  ]);
local foiled = ['silver', 'gold'];

{ ['ui/card/' + badges.gradeNames[level] + '.png']: frame(level) for level in std.range(0, 3) }
+ { ['ui/card/border_' + grade + '.png']: border(grade) for grade in badges.gradeNames }
+ { ['ui/card/mark_' + grade + '.png']: mark(grade) for grade in badges.gradeNames }
+ { ['ui/card/mark_' + grade + '_plus.png']: mark(grade, '+') for grade in foiled }
+ { ['ui/card/foil_' + grade + '_' + phase + '.png']: foil(grade, phase) for grade in foiled for phase in [0, 1] }
+ { ['ui/card/hologram_' + grade + '.csb']: badges.hologramLayout(grade) for grade in foiled }
