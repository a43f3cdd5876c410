// What the animation sheets are made of. They are drawn as added light, and with gradients only: a blur is slow.
local svg = import 'lib/svg.libsonnet';

{
  // `cell(t)` draws about the origin; `t` runs from 0 in the first cell to 1 in the last.
  sheet(cells, columns, pitch, cell, definitions=[], density=1)::
    svg.picture(columns * pitch, std.ceil(cells / columns) * pitch, [definitions] + [
      svg.at((i % columns + 0.5) * pitch, (std.floor(i / columns) + 0.5) * pitch, cell(i / (cells - 1)))
      for i in std.range(0, cells - 1)
    ], density),

  // The share of the stretch from `from` to `to` that `t` has covered.
  phase(t, from, to):: std.clamp((t - from) / (to - from), 0, 1),
  easeOut(t):: 1 - std.pow(1 - t, 3),

  // The paints `flash` and `wave`.
  paints(colour):: [
    svg.radial('flash', [[0, '#FFFFFF', 1], [0.25, '#FFFFFF', 0.75], [0.45, colour, 0.45], [1, colour, 0]]),
    svg.radial('wave', [[0.6, colour, 0], [0.92, colour, 0.55], [0.96, '#FFFFFF', 0.9], [1, colour, 0]]),
  ],
  disc(paint, radius, opacity):: if opacity > 0 then svg.circle(0, 0, radius, svg.fill(svg.url(paint), opacity)),
  // A ring with a white-hot core.
  shock(radius, weight, colour, opacity):: if opacity > 0 then [
    svg.circle(0, 0, radius, svg.outline(colour, 2.4 * weight, 0.2 * opacity)),
    svg.circle(0, 0, radius, svg.outline(colour, weight, 0.9 * opacity)),
    svg.circle(0, 0, radius, svg.outline('#FFFFFF', 0.35 * weight, opacity)),
  ],
  // A thin cross of light.
  glint(reach, opacity):: if opacity > 0 then [
    svg.at(0, 0, svg.polygon([[0, -reach], [4, 0], [0, reach], [-4, 0]], svg.fill('#FFFFFF', opacity)), turn=turn)
    for turn in [0, 90]
  ],

  // Tapering rays that end up to `reach` from the origin.
  rays(count, reach, length, colour, opacity):: if opacity > 0 then [
    local tip = reach * (if i % 2 == 0 then 1 else 0.74);
    svg.at(0, 0, turn=360 * i / count + 11, content=svg.polygon(
      [[0, -tip], [1.8, 0.3 * length - tip], [0, length - tip], [-1.8, 0.3 * length - tip]], svg.fill(colour, opacity)
    ))
    for i in std.range(0, count - 1)
  ],
  sparks(count, reach, size, colour, opacity):: if opacity > 0 then [
    local at = svg.polar(reach * (0.55 + 0.45 * svg.noise(i, 1)), 360 * (i + svg.noise(i, 2)) / count);
    svg.sparkle(at[0], at[1], size * (0.6 + 0.4 * svg.noise(i, 3)), svg.fill(colour, opacity))
    for i in std.range(0, count - 1)
  ],
}
