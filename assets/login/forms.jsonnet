// The title's ID and password forms, which nothing in the game leads to.
local icons = import 'lib/icons.libsonnet';
local palette = import 'lib/palette.libsonnet';
local svg = import 'lib/svg.libsonnet';
local ui = import 'lib/ui.libsonnet';

local form(title, size, children) =
  local top = 320 + size[1] / 2;
  ui.root([
    ui.veil(pos=ui.centre),
    ui.glass('window', ui.centre, size, 'solid'),
    ui.heading('title', title, [568, top - 36], 26, palette.cyan),
    ui.rule('rule', [568, top - 68], size[0] - 32),
  ] + children);

local entry(name, hint, pos, width, password=false) = [
  ui.well(name + '_well', pos, [width, 52]),
  ui.field(name, pos, [width - 32, 52], hint, 20) { password: password },
];

local markedEntry(name, mark, hint, pos, password=false) = entry(name, hint, pos, 304, password) + [
  ui.checkBox(mark, [pos[0] + 176, pos[1]]) {
    image: 'login/mark_cleared.png',
    checked: 'login/mark_correct.png',
    disabled: 'login/mark_wrong.png',
    touch: false,
  },
];

local mark(icon, colour) =
  svg.centred(32, 32, [svg.circle(0, 0, 13, svg.fill(colour)), icons.draw(icon, 0, 0, 16, palette.night, 3.5)]);

local left = 356, right = 740;

local signInWord(tr) = tr('SIGN IN', '로그인', 'ログイン');
local signUpWord(tr) = tr('SIGN UP', '회원 가입', '新規登録');
local passwordWord(tr) = tr('Password', '비밀번호', 'パスワード');

local signIn(tr) = form(signInWord(tr), [560, 384], std.flattenArrays([
  entry('ID', 'ID', [568, 396], 464),
  entry('PASS', passwordWord(tr), [568, 332], 464, true),
]) + [
  ui.touchArea('ForgotPassword', [700, 280], [216, 32], [
    ui.text('label', tr('Forgot your password?', '비밀번호를 잊으셨나요?', 'パスワードをお忘れですか？'), [208, 16], 16, palette.pale)
    + ui.right,
  ]) + ui.litWhenPressed,
  ui.button('Guest', [408, 192], [144, 52], tr('GUEST', '게스트', 'ゲスト'), 'plain'),
  ui.button('SignUp', [568, 192], [144, 52], signUpWord(tr), 'plain'),
  ui.button('SignIn', [728, 192], [144, 52], signInWord(tr)),
]);

local signUp(tr) = form(signUpWord(tr), [808, 384], std.flattenArrays([
  markedEntry('ID', 'C_LOGIN', 'ID', [left, 396]),
  markedEntry('PASS', 'C_PASS', passwordWord(tr), [left, 332], true),
  markedEntry('PASS_CHECK', 'C_PASS_CHECK', tr('Password again', '비밀번호 확인', 'パスワード（確認）'), [left, 268], true),
  markedEntry('NICK', 'C_NICK', tr('Nickname', '닉네임', 'ニックネーム'), [right, 396]),
  markedEntry('EMAIL', 'C_EMAIL', tr('E-mail', '이메일', 'メールアドレス'), [right, 332]),
]) + [
  ui.caption('region_caption', tr('REGION', '지역', '地域'), [right - 136, 268]) + ui.left,
  ui.text('Region', '', [right - 56, 268]) + ui.left,
  ui.button('Cancel', [464, 184], title=tr('CANCEL', '취소', 'キャンセル'), kind='plain'),
  ui.button('Confirm', [672, 184], title=tr('CONFIRM', '확인', '確認')),
]);

{
  'login/mark_cleared.png': svg.centred(32, 32, svg.circle(0, 0, 12, svg.outline(palette.steel, 1.5))),
  'login/mark_correct.png': mark('check', palette.green),
  'login/mark_wrong.png': mark('close', palette.red),
}
+ ui.localizedByFolder('LoginLayer', signIn)
+ ui.localizedByFolder('SignUpLayer', signUp)
