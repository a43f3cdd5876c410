// Writes a tutorial once and gives its script in every language. The game asks for STEM.txt in Korean and for
// STEM_ja.txt in any other: that one is English, and Japanese players find theirs first, in their locale folder.
local roster = import '../avatars/roster.libsonnet';

local faceWords = { neutral: '기본', smile: '미소', laugh: '웃음', angry: '화남', sad: '슬픔', special: '특수1' };
local words(list) = std.join(' ', std.map(std.toString, list));
local fourDigits(number) = std.substr('' + (10000 + number), 1, 4);

local opening(guide) = [
  '대사창스킨 window.png',
  '커서 cursor.png',
  '대사출력좌표 300 136',
  '대사길이 740',
  '대사높이 124',
  '대사크기 26',
  '대사줄간격 38',
  'CG name name_' + fourDigits(guide) + '.png 300 170 0 0.5 13 n',
  'CG marker marker.png 568 320 0.5 0.5 12 n',
  // The guide comes last: a change of face is drawn on the picture that was made last.
  'CG guide avatar_' + fourDigits(guide) + '000000.png 100 -8 0.5 0 13 n',
  '연속실행 y',
  '스케일 guide 0.54 0.54 0',
  '이동 guide 152 -8 0.25',
  '페이드인 guide 0.25',
  '페이드인 name 0.25',
  '대사창보이기 0.3',
];

local closing =
  ['대사지우기'] + ['페이드아웃 ' + name + ' 0.2' for name in ['guide', 'name', 'marker']] + ['대사창감추기 0.25', 'ALLDCG'];

// The marker is moved, not made anew, so that the guide stays the last picture.
local point(line) =
  if std.objectHas(line, 'at') then [words(['이동', 'marker'] + line.at + [0]), '페이드인 marker 0.15']
  else ['페이드아웃 marker 0.15'];

// A text wraps by itself at spaces. Japanese has none, so its texts say where a long one breaks, with "\n".
local say(text) =
  local rows = std.split(text, '\n');
  ['대사 ' + rows[0]] + std.flatMap(function(row) ['대사새줄', '대사잇기 ' + row], rows[1:]);

local page(guide, language, line) =
  [words(['표정변화', 'guide', guide * 100, faceWords[std.get(line, 'face', 'neutral')]])]
  + point(line)
  + say(line[language])
  + ['대기'];

{
  // `lines` are { en, ko, ja, face?, at? }: `face` is a key of `faceWords`; `at` is a point of the screen to ring.
  // The guide stands over the bottom left 290 by 330 points, and the window over the bottom 170.
  // `guide` is an avatar's key. Keep a line within 120 Latin letters, or 60 Korean or Japanese ones.
  script(stem, lines, guide='orbi')::
    local id = std.find(guide, [avatar.key for avatar in roster])[0];
    local pages(language) = std.flatMap(function(line) page(id, language, line), lines);
    local file(language) = std.join('\r\n', opening(id) + pages(language) + closing) + '\r\n';
    {
      ['avatar_res/' + stem + '.txt']: file('ko'),
      ['avatar_res/' + stem + '_ja.txt']: file('en'),
      ['locale_ja/avatar_res/' + stem + '_ja.txt']: file('ja'),
    },
}
