// Each avatar's three pictures and six faces, and the data that places a face on its body.
local drawings = (import 'robots.libsonnet') + (import 'creatures.libsonnet');
local faces = import 'faces.libsonnet';
local palette = import 'lib/palette.libsonnet';
local svg = import 'lib/svg.libsonnet';
local roster = import 'roster.libsonnet';

local width = 512, height = 640;
// A face replaces a rectangle of the large picture; with even corners both share their pixel grid.
local density = 1.5;
local faceWidth = 256, faceHeight = 176;
local faceIds = std.range(0, 5);
local ids = std.range(0, std.length(roster) - 1);

local drawing(id) = drawings[roster[id].key];
local faceCorner(id) = { x: (width - faceWidth) / 2, y: drawing(id).face.y - faceHeight / 2 };

local pictures(id) =
  local avatar = drawing(id), corner = faceCorner(id), stem = 'avatar_res/avatar_%04d0000' % id;
  local body = svg.group([svg.haze(0, 330, 256, 300, avatar.colour, 0.3), avatar.body]);
  local expressions = faces(avatar.face);
  local figure(face) = svg.at(width / 2, 0, [body, svg.at(0, avatar.face.y, expressions[face])]);
  local zoom = 0.25;
  {
    [stem + '00.png']: svg.picture(width, height, figure(0), density),
    [stem + '01.png']: svg.picture(width * zoom, height * zoom, svg.at(0, 0, figure(0), zoom), 3),
    [stem + '02.png']: svg.picture(96, 96, svg.clipped('portrait', svg.cutRect(0, 0, 96, 96, 16), [
      svg.rect(0, 0, 96, 96, svg.fill(palette.dusk)),
      svg.haze(48, 48, 96, 96, avatar.colour, 0.7),
      svg.at(48 - zoom * width / 2, 54 - zoom * avatar.face.y, figure(0), zoom),
    ]), 3),
  } + {
    ['avatar_res/face_data/face_%06d%06d.png' % [id * 100, face]]:
      svg.picture(faceWidth, faceHeight, svg.at(-corner.x, -corner.y, figure(face)), density)
    for face in faceIds
  };

std.foldl(function(all, id) all + pictures(id), ids, {}) + {
  // The generator preloads one picture under an index of another form.
  'avatar_res/avatar_0001010001.png': self['avatar_res/avatar_0001000001.png'],
  'avatar_res/chara_all_face.json': {
    CharData: [
      { Id: id * 100, Width: width, Height: height, FaceData: [faceCorner(id) { Id: face } for face in faceIds] }
      for id in ids
    ],
  },
}
