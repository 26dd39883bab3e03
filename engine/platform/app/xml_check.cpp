#include "engine/platform/app/xml_check.h"

#include "engine/platform/app/message_box.h"
#include "engine/platform/app/process_exit.h"

namespace {

// "Loading error" and "File not found or syntax error. For example: some
// node is not closed", the engine's own wording, in UTF-8.
const char kLoadError[] = "Ошибка загрузки";
const char kLoadHint[] =
    "Файл не найден или ошибка синтаксиса. Например: не закрыт какой-либо узел";

}  // namespace

void CheckXmlLoaded(const pugi::xml_document* document, const std::string& path) {
    if (document != nullptr) return;
    const std::string text = std::string(kLoadError) + " \"" + path + "\".\n" + kLoadHint;
    ShowMessageBox(path.c_str(), text.c_str());
    EndProcess(-1);
}
