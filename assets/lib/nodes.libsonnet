// Constructors for the plain nodes of docs/layouts.md. Add or override members with `{ ... }` after the call.
local palette = import 'palette.libsonnet';

local origin = [0, 0];

{
  width:: 1136,
  height:: 640,
  centre:: [568, 320],

  // Mix-ins.
  hidden:: { visible: false },
  left:: { anchor: [0, 0.5], align: 'left' },
  right:: { anchor: [1, 0.5], align: 'right' },
  centred:: { anchor: [0.5, 0.5] },
  additive:: { additive: true },

  root(children):: { children: children },
  node(name, pos=origin, children=[]):: { name: name, pos: pos, children: children },
  embed(name, file, pos=origin):: { type: 'embed', name: name, file: file, pos: pos },
  sprite(name, image, pos=origin):: { type: 'sprite', name: name, image: image, pos: pos },
  sliced(name, image, pos, size, slice):: $.sprite(name, image, pos) { size: size, slice: slice },

  // Containers; `pos` is the bottom left corner.
  panel(name, pos, size, children=[]):: $.node(name, pos, children) { type: 'panel', size: size },
  clip(name, pos, size, children=[]):: $.panel(name, pos, size, children) { clip: true },
  scroll(name, pos, size, children=[]):: $.panel(name, pos, size, children) { type: 'scroll', inner: size },
  list(name, pos, size, gap=8):: $.panel(name, pos, size) { type: 'list', gap: gap },

  text(name, words, pos, size=20, colour=palette.white)::
    { type: 'text', name: name, text: words, pos: pos, fontSize: size, textColor: colour },
  heading(name, words, pos, size=28, colour=palette.white)::
    $.text(name, words, pos, size, colour) { font: 'fonts/display.ttf' },
  // A small spaced-out label above or beside a value.
  caption(name, words, pos, colour=palette.pale):: $.heading(name, words, pos, 14, colour) { spacing: 1.5 },
  // Wraps in `box`, whose centre is `pos`.
  paragraph(name, words, pos, box, size=20, colour=palette.paper)::
    $.text(name, words, pos, size, colour) { size: box, align: 'center', valign: 'middle', lineHeight: 1.2 },

  // STEM.csb, STEM_ko.csb and STEM_ja.csb from `build(tr)`, where `tr(en, ko, ja)` picks the variant's wording.
  localized(stem, build):: {
    [stem + '.csb']: build(function(en, ko, ja) en),
    [stem + '_ko.csb']: build(function(en, ko, ja) ko),
    [stem + '_ja.csb']: build(function(en, ko, ja) ja),
  },
  // The same for a layout that the game loads under one name in every language.
  localizedByFolder(stem, build)::
    local variants = self.localized(stem, build), file = stem + '.csb';
    { [file]: variants[file] }
    + { ['locale_' + code + '/' + file]: variants[stem + '_' + code + '.csb'] for code in ['ko', 'ja'] },
}
