#pragma once

#include "platform/core/Settings.h"

/// What the launcher says itself, before the game and its texts are there, in each language of --lang. A reason for
/// not starting is followed by the folder that it names.
namespace orbit::desktop::words {

inline constexpr settings::Words kCannotStart{"ORBITUNE cannot start", "ORBITUNE을 시작할 수 없어요",
                                              "ORBITUNEを起動できません"};
inline constexpr settings::Words kFolderInUse{
    "another game is using the data folder ",
    "다른 게임이 데이터 폴더를 쓰고 있어요: ", "ほかのゲームがデータフォルダを使っています: "};
inline constexpr settings::Words kFolderFull{
    "there is no room in the data folder ", "데이터 폴더에 남은 공간이 없어요: ", "データフォルダに空きがありません: "};
inline constexpr settings::Words kFolderReadOnly{"cannot write to the data folder ",
                                                 "데이터 폴더에 쓸 수 없어요: ", "データフォルダに書き込めません: "};
inline constexpr settings::Words kCannotSave{
    "A file could not be saved. The disk is full or read-only.",
    "파일을 저장하지 못했어요. 디스크가 가득 찼거나 읽기 전용이에요.",
    "ファイルを保存できませんでした。ディスクがいっぱいか、読み取り専用です。"};
inline constexpr settings::Words kError{"Error", "오류", "エラー"};

}  // namespace orbit::desktop::words
