// Timeline keys. Each function returns the keys of one track; join those of one track with +.
{
  tween(from, to, start, end, ease='out'):: [[from, start, ease], [to, end]],
  fadeIn(from, to):: $.tween(from, to, 0, 255),
  fadeOut(from, to):: $.tween(from, to, 255, 0),
  popIn(from, to, start=0.6):: $.tween(from, to, start, 1, 'backOut'),

  // These end where they began, so their range loops without a jump.
  pulse(from, to, rest, peak, times=1)::
    [
      [from + std.floor((to - from) * i / (2 * times)), if i % 2 == 0 then rest else peak, 'sineInOut']
      for i in std.range(0, 2 * times)
    ],
  spin(from, to, turns=1):: [[from, 0], [to, 360 * turns]],

  // A whole `anim`: fades in while arriving at `pos` from `offset` away.
  slideIn(from, to, pos, offset):: {
    pos: $.tween(from, to, [pos[0] + offset[0], pos[1] + offset[1]], pos, 'expoOut'),
    opacity: $.fadeIn(from, to),
  },
}
