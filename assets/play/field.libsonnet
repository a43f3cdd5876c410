// The play field's measures, and the drawings that more than one picture shows. All are about the ring's centre.
local palette = import 'lib/palette.libsonnet';
local svg = import 'lib/svg.libsonnet';

{
  ringRadius: 92,
  laneLength: 635,
  laneWidth: 64,
  // Degrees clockwise from the right, as a picture or a node is turned.
  laneSlope: 26.565,
  laneAngles: [$.laneSlope, 180 - $.laneSlope, 180 + $.laneSlope, -$.laneSlope],

  alongLanes(content):: [svg.at(0, 0, content, turn=angle) for angle in $.laneAngles],

  // One lane, running to the right. It starts at the ring and reaches a little past the corner.
  lane::
    local from = $.ringRadius - 6, length = $.laneLength + 24 - from, half = $.laneWidth / 2;
    [
      svg.linear('bed', [[0, '#1B3C86', 0.6], [0.5, '#101E4E', 0.55], [1, palette.night, 0.5]], to=[1, 0]),
      svg.linear('rail', [[0, palette.cyan, 0.75], [0.45, palette.blue, 0.45], [1, palette.blue, 0.15]], to=[1, 0]),
      svg.rect(from, -half, length, 2 * half, svg.fill(svg.url('bed'))),
      [svg.rect(from, y - 0.75, length, 1.5, svg.fill(svg.url('rail'))) for y in [-half, half]],
      [
        svg.path('M' + (x + 4) + ' -6l-6 6 6 6', svg.outline(palette.pale, 1.2, 0.3 - x / 3000))
        for x in std.range(160, 620)
        if x % 80 == 0
      ],
    ],

  // Where notes are to be hit: the ring, with a socket on every lane.
  ring(colour, weight):: [
    svg.circle(0, 0, $.ringRadius, svg.outline(colour, weight)),
    $.alongLanes(svg.circle($.ringRadius, 0, 27, svg.outline(colour, 0.75 * weight))),
  ],

  ticks(radius, colour):: [
    local inner = svg.polar(radius - (if i % 3 == 0 then 8 else 4), 5 * i), outer = svg.polar(radius, 5 * i);
    svg.line(inner[0], inner[1], outer[0], outer[1], svg.stroke(colour, 1, 0.55))
    for i in std.range(0, 71)
  ],

  // Stays darker than the menus' sky, so that the notes are the brightest thing on it.
  nebula:: [
    svg.haze(568, 320, 520, 340, palette.blue, 0.13),
    svg.haze(1000, 130, 420, 260, palette.violet, 0.15),
    svg.haze(110, 520, 420, 260, palette.pink, 0.07),
  ],
}
