/*
 * Each override notes the call first and then takes the next answer from its own queue through
 * Next. A call is therefore on record even when it is answered with Cancel, and the shared list of
 * names keeps the order across different windows.
 */
#include "ScriptedParameterDialogs.h"

namespace marovane::test {

namespace {

// Gives std::nullopt in two cases: the queue is empty, or the queued entry is itself std::nullopt.
// The emptiness test has to come first, because front() on an empty deque is undefined. The answer
// is moved out before pop_front destroys its element.
template <class T> std::optional<T> Next(std::deque<std::optional<T>>& answers) {
    if (answers.empty()) return std::nullopt;
    auto answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

} // namespace

std::optional<std::string> ScriptedParameterDialogs::ChooseMacroEvent() {
    ++chooserShows;
    shown.push_back("frmChooseMacroEvent");
    return Next(chooserAnswers);
}

std::optional<PrefixPostfixTexts>
ScriptedParameterDialogs::PrefixPostfix(const PrefixPostfixTexts& preset) {
    prefixPostfixPresets.push_back(preset);
    shown.push_back("frmPrefixPostfix");
    return Next(prefixPostfixAnswers);
}

std::optional<FaultVectorSettings>
ScriptedParameterDialogs::FaultVectors(const std::optional<FaultVectorSettings>& preset) {
    faultVectorPresets.push_back(preset);
    shown.push_back("frmFaultVectors");
    return Next(faultVectorAnswers);
}

std::optional<MirrorSettings>
ScriptedParameterDialogs::MirrorOptions(const std::optional<MirrorSettings>& preset) {
    mirrorPresets.push_back(preset);
    shown.push_back("frmMirrorOptions");
    return Next(mirrorAnswers);
}

std::optional<TrafoTexts>
ScriptedParameterDialogs::XYTrafo(const std::optional<TrafoTexts>& preset) {
    trafoPresets.push_back(preset);
    shown.push_back("frmXYTrafo");
    return Next(trafoAnswers);
}

std::optional<VectorComponents>
ScriptedParameterDialogs::EditVector(const std::string& caption, const VectorComponents& preset) {
    vectorCalls.push_back({caption, preset});
    shown.push_back("frmEditVector");
    return Next(vectorAnswers);
}

} // namespace marovane::test
