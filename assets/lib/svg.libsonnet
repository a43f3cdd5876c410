// SVG as functions. Lengths are points, y grows downwards, angles are degrees clockwise from twelve o'clock.
// A `style` is an object of attributes with `_` for `-`; content is a string or any nesting of arrays of them.
local flatten(content) =
  if std.isArray(content) then std.join('', [flatten(part) for part in content])
  else if content == null then ''
  else content;

local attributes(values) =
  std.join('', [' ' + std.strReplace(key, '_', '-') + '="' + values[key] + '"' for key in std.objectFields(values)]);

local element(tag, values, content=null) =
  '<' + tag + attributes(values) + (if content == null then '/>' else '>' + flatten(content) + '</' + tag + '>');

local pi = 3.141592653589793;
local pair(point) = point[0] + ',' + point[1];

// A stop is a colour (spread evenly), [offset, colour] or [offset, colour, opacity].
local stops(list) = [
  local stop = if std.isString(list[i]) then [i / (std.length(list) - 1), list[i]] else list[i];
  element('stop', { offset: stop[0], stop_color: stop[1], stop_opacity: if std.length(stop) > 2 then stop[2] else 1 })
  for i in std.range(0, std.length(list) - 1)
];

local wholePicture = { filterUnits: 'userSpaceOnUse', x: -2000, y: -2000, width: 4000, height: 4000 };
local blurFilter(id, radius) =
  element('filter',
          { id: id, color_interpolation_filters: 'sRGB' } + wholePicture,
          element('feGaussianBlur', { stdDeviation: radius }));

{
  element: element,

  // `density` is pixels per point: 1 or 0.5 is enough for glows and backdrops, and far cheaper.
  picture(width, height, content, density=2):: element('svg', {
    xmlns: 'http://www.w3.org/2000/svg',
    width: width,
    height: height,
    viewBox: '0 0 ' + width + ' ' + height,
    data_density: density,
  }, content),

  // The same with the origin in the middle.
  centred(width, height, content, density=2):: $.picture(width, height, $.at(width / 2, height / 2, content), density),

  // Styles; combine them with +.
  fill(paint, opacity=1):: { fill: paint, fill_opacity: opacity },
  stroke(paint, width=1, opacity=1):: {
    stroke: paint,
    stroke_width: width,
    stroke_opacity: opacity,
    stroke_linecap: 'round',
    stroke_linejoin: 'round',
  },
  outline(paint, width=1, opacity=1):: { fill: 'none' } + $.stroke(paint, width, opacity),

  // Shapes.
  rect(x, y, width, height, style={}, radius=0)::
    element('rect', { x: x, y: y, width: width, height: height, rx: radius } + style),
  circle(x, y, radius, style={}):: element('circle', { cx: x, cy: y, r: radius } + style),
  ellipse(x, y, rx, ry, style={}):: element('ellipse', { cx: x, cy: y, rx: rx, ry: ry } + style),
  line(x1, y1, x2, y2, style={}):: element('line', { x1: x1, y1: y1, x2: x2, y2: y2 } + style),
  path(data, style={}):: element('path', { d: data } + style),
  polygon(points, style={}):: element('polygon', { points: std.join(' ', std.map(pair, points)) } + style),
  arc(x, y, radius, from, to, style={}):: $.path(
    'M' + pair($.polar(radius, from, x, y)) + 'A' + radius + ',' + radius + ' 0 '
    + (if to - from > 180 then 1 else 0) + ' 1 ' + pair($.polar(radius, to, x, y)), style
  ),
  // A rectangle with its bottom right corner cut off: the game's signature shape.
  cutRect(x, y, width, height, cut, style={}):: $.polygon(
    [[x, y], [x + width, y], [x + width, y + height - cut], [x + width - cut, y + height], [x, y + height]], style
  ),
  // A four-pointed twinkle.
  sparkle(x, y, radius, style={})::
    $.at(x, y, $.path('M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10Z', style), radius / 10),
  // `y` is the baseline; `anchor` is start, middle or end.
  text(x, y, words, size, style={}, anchor='middle', bold=true):: element('text', {
    x: x,
    y: y,
    font_family: 'Play, WenQuanYi Micro Hei',
    font_size: size,
    font_weight: if bold then 'bold' else 'normal',
    text_anchor: anchor,
  } + style, std.strReplace(std.strReplace(words, '&', '&amp;'), '<', '&lt;')),

  // Points.
  polar(radius, angle, x=0, y=0):: [x + radius * std.sin(angle * pi / 180), y - radius * std.cos(angle * pi / 180)],
  regular(sides, radius, turn=0):: [$.polar(radius, turn + 360 * i / sides) for i in std.range(0, sides - 1)],
  star(tips, outer, inner)::
    [$.polar(if i % 2 == 0 then outer else inner, 180 * i / tips) for i in std.range(0, 2 * tips - 1)],
  // A repeatable value from 0 up to 1 for scattering things.
  noise(index, salt=0):: local value = std.sin(index * 12.9898 + salt * 78.233) * 43758.5453; value - std.floor(value),

  // Groups.
  group(content, style={}):: element('g', style, content),
  at(x, y, content, scale=1, turn=0)::
    $.group(content, { transform: 'translate(' + x + ' ' + y + ') rotate(' + turn + ') scale(' + scale + ')' }),
  faded(opacity, content):: $.group(content, { opacity: opacity }),
  // The content and its reflection in the line x = 0.
  mirrored(content):: local half = flatten(content); [half, $.group(half, { transform: 'scale(-1 1)' })],
  clipped(id, shape, content):: [element('clipPath', { id: id }, shape), $.group(content, { clip_path: $.url(id) })],
  blurred(radius, content)::
    local id = 'blur' + std.floor(radius * 10);
    [blurFilter(id, radius), $.group(content, { filter: $.url(id) })],
  // The content over a blurred copy of itself.
  glowing(radius, content, strength=1)::
    local drawn = flatten(content); [$.faded(strength, $.blurred(radius, drawn)), drawn],

  // Gradients: put one anywhere in the content and paint with `url(id)`. Coordinates are fractions of the shape's box.
  url(id):: 'url(#' + id + ')',
  linear(id, list, from=[0, 0], to=[0, 1])::
    element('linearGradient', { id: id, x1: from[0], y1: from[1], x2: to[0], y2: to[1] }, stops(list)),
  radial(id, list, centre=[0.5, 0.5], radius=0.5)::
    element('radialGradient', { id: id, cx: centre[0], cy: centre[1], r: radius }, stops(list)),
  // A soft patch of light.
  haze(x, y, rx, ry, colour, opacity=1):: local id = 'haze' + colour[1:]; [
    $.radial(id, [[0, colour, 1], [0.35, colour, 0.5], [0.7, colour, 0.12], [1, colour, 0]]),
    $.ellipse(x, y, rx, ry, $.fill($.url(id), opacity)),
  ],
}
