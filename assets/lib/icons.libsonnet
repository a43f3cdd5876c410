// Line icons on a 24-point grid. Each is baked white as `ui/icon/NAME.png`, to be tinted by the node that shows it.
local svg = import 'svg.libsonnet';

local ring(x, y, r) = 'M' + (x - r) + ' ' + y + 'a' + r + ' ' + r + ' 0 1 0 ' + 2 * r + ' 0a' + r + ' ' + r + ' 0 1 0 '
                      + -2 * r + ' 0';
local paths = {
  back: 'M15 4 7 12l8 8',
  next: 'M9 4l8 8-8 8',
  up: 'M4 15l8-8 8 8',
  down: 'M4 9l8 8 8-8',
  close: 'M5 5l14 14M19 5 5 19',
  check: 'M4 13l5.5 5.5L20 6',
  plus: 'M12 4v16M4 12h16',
  minus: 'M4 12h16',
  play: 'M7 4l13 8-13 8Z',
  pause: 'M8 5v14M16 5v14',
  retry: 'M19.5 14A8 8 0 1 1 18 6.5L20 9M20 3.5V9h-5.5',
  exit: 'M10 4H4v16h6M9 12h12M16 7l5 5-5 5',
  home: 'M3 11l9-8 9 8M5.5 9.5V20H10v-6h4v6h4.5V9.5',
  music: 'M9 18V5l11-2v13M9 9l11-2' + ring(6, 18, 3) + ring(17, 16, 3),
  sound: 'M3 9v6h4l5 5V4L7 9ZM16 9a4 4 0 0 1 0 6M18.5 5.5a9 9 0 0 1 0 13',
  options: 'M3 6h3M12 6h9M3 18h9M18 18h3' + ring(9, 6, 3) + ring(15, 18, 3),
  profile: 'M4 21c0-9 16-9 16 0' + ring(12, 7.5, 4),
  shop: 'M5 8h14l1 13H4ZM8.5 11V6.5a3.5 3.5 0 0 1 7 0V11',
  cards: 'M9 3h11v13l-2 2H9ZM5 7v14h10',
  orbit: ring(12, 12, 5.5) + 'M7 9.5C-2 16 3 20 13.5 14.5S25 3.5 14.5 7',
  lock: 'M5 11h14v10H5ZM8 11V7a4 4 0 0 1 8 0v4M12 15v2',
  unlock: 'M5 11h14v10H5ZM8 11V7a4 4 0 0 1 7.7-1.5M12 15v2',
  star: 'M12 3l2.8 6 6.2.8-4.6 4.4 1.2 6.3L12 17.4l-5.6 3.1 1.2-6.3L3 9.8 9.2 9Z',
  heart: 'M12 20C-2 11 5 0 12 7.5 19 0 26 11 12 20Z',
  like: 'M3 11h4v9H3ZM7 11l4-8c3 0 3 3 2 7h8l-2.5 10H7',
  dislike: 'M3 13h4V4H3ZM7 13l4 8c3 0 3-3 2-7h8L18.5 4H7',
  trophy: 'M7 3h10v7a5 5 0 0 1-10 0ZM7 5H3c0 4 1 6 4 6M17 5h4c0 4-1 6-4 6M12 15v6M8 21h8',
  battle: 'M4 4l13 13M20 4 7 17M14 19l5-5M5 14l5 5M17 17l3 3M7 17l-3 3',
  share: ring(6, 12, 2.5) + ring(18, 5.5, 2.5) + ring(18, 18.5, 2.5) + 'M8.5 10.7l7-4M8.5 13.3l7 4',
  download: 'M12 3v12M7 10l5 5 5-5M4 20h16',
  folder: 'M3 5h6l2 3h10v9l-3 3H3Z',
  clock: ring(12, 12, 9) + 'M12 7v5l3 3',
  calendar: 'M4 5h16v16H4ZM4 10h16M8 3v4M16 3v4',
  ticket: 'M3 6h18v4a2 2 0 0 0 0 4v4H3v-4a2 2 0 0 0 0-4ZM15 9v1M15 14v1',
  gift: 'M3 8h18v4H3ZM5 12v9h14v-9M12 8v13M12 8C4 8 8-1 12 8c4-9 8 0 0 0',
  mail: 'M3 5h18v14H3ZM3 7l9 7 9-7',
  edit: 'M4 20l1-5L16 4l4 4L9 19ZM13.5 6.5l4 4',
  link: 'M9 15l6-6M11 6l1-1a5 5 0 0 1 7 7l-1 1M13 18l-1 1a5 5 0 0 1-7-7l1-1',
  bolt: 'M14 2 5 14h6l-1 8 9-12h-6Z',
  info: ring(12, 12, 9) + 'M12 11v6M12 7.5v.01',
  warning: 'M12 3l10 18H2ZM12 10v4M12 17.5v.01',
};

{
  names: std.objectFields(paths),

  // For use inside other pictures: the icon centred on (x, y).
  draw(name, x, y, size, colour, weight=2)::
    svg.at(x - size / 2, y - size / 2, svg.path(paths[name], svg.outline(colour, weight)), size / 24),
}
