/*
 * Runs the folder's checks in a fixed order over one shared Checker, which gathers their problems
 * for the caller; the picture check comes last and only when asked for.
 */
#include "content/validate/validator.h"

#include "content/validate/folder.h"

namespace content::validate {

std::vector<Problem> ValidateGameFolder(const std::filesystem::path& gameDir,
                                        ValidateOptions options) {
  Checker c(gameDir, options);
  CheckCharacterFiles(c);
  CheckItemAndAbilityFiles(c);
  CheckEnemyFiles(c);
  CheckStoreFiles(c);
  CheckSaveSlots(c);
  CheckTexts(c);
  CheckWorld(c);
  CheckDungeons(c);
  CheckTownsAndCastles(c);
  if (options.pictures) CheckPictureFiles(c);
  return c.TakeProblems();
}

}  // namespace content::validate
