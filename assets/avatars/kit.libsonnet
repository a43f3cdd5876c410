// What the avatars are built from. Their canvas runs from -256 to 256 across and from 0 to 640 down.
local svg = import 'lib/svg.libsonnet';

{
  ink: '#161A3D',
  tone(light, base, dark):: { light: light, base: base, dark: dark },
  white: $.tone('#FFFFFF', '#E4EEFA', '#A9BBE0'),
  steel: $.tone('#B5C4E6', '#8496C6', '#56659B'),
  gold: $.tone('#FFF0A8', '#FFD35C', '#E59A2B'),
  pink: $.tone('#FFD0F0', '#FF9AD5', '#DB62B4'),
  cyan: $.tone('#C4FBFF', '#4FE3F7', '#1CA5D8'),
  rubber: $.tone('#5F6FAE', '#424F8C', '#2C3566'),
  screen: $.tone('#22306B', '#111940', '#0A0F2B'),

  // An outlined solid, lit from the top left. `shape` is one element without a style; `details` are clipped to it.
  solid(shape, tone, details=[], depth=14)::
    local id = 's' + std.md5(shape + tone.base)[:8];
    [
      svg.linear(id + 'paint', [[0, tone.light], [0.6, tone.base]], to=[0.4, 1]),
      svg.group(shape, svg.fill(tone.dark)),
      svg.clipped(
        id, shape, [svg.at(-0.7 * depth, -depth, svg.group(shape, svg.fill(svg.url(id + 'paint')))), details]
      ),
      svg.group(shape, svg.outline($.ink, 7)),
    ],
  blob(data, tone, details=[], depth=14):: $.solid(svg.path(data), tone, details, depth),
  ball(x, y, radius, tone, details=[]):: $.solid(svg.circle(x, y, radius), tone, details, radius / 7),
  oval(x, y, rx, ry, tone, details=[]):: $.solid(svg.ellipse(x, y, rx, ry), tone, details, std.min(rx, ry) / 7),
  // `x` and `y` are its centre.
  box(x, y, width, height, radius, tone, details=[])::
    $.solid(
      svg.rect(x - width / 2, y - height / 2, width, height, radius=radius), tone, details, std.min(width, height) / 16
    ),
  limb(data, width, tone)::
    [svg.path(data, svg.outline($.ink, width + 14)), svg.path(data, svg.outline(tone.base, width))],
  line(data, colour=$.ink, width=6, opacity=1):: svg.path(data, svg.outline(colour, width, opacity)),
  shine(data):: $.line(data, '#FFFFFF', 9, 0.7),
  lamp(x, y, radius, tone):: [svg.haze(x, y, 2.4 * radius, 2.4 * radius, tone.base, 0.7), $.ball(x, y, radius, tone)],
  twinkles(colour, places):: [svg.sparkle(place[0], place[1], place[2], svg.fill(colour)) for place in places],

  // Faces: `y` is the face's centre.
  drawnFace(y, gap=52, mouth=true):: {
    y: y,
    gap: gap,
    mouth: mouth,
    ink: $.ink,
    glint: '#FFFFFF',
    star: '#FFE36B',
  },
  litFace(y, colour, gap=50):: $.drawnFace(y, gap) { ink: colour },
}
