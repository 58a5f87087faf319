#pragma once
// The core speaks UTF-8 std::string, Qt speaks QString.
#include <QString>
#include <string>

namespace marovane::ui {

inline QString ToQt(const std::string& text) {
    return QString::fromStdString(text);
}
inline std::string FromQt(const QString& text) {
    return text.toStdString();
}

} // namespace marovane::ui
