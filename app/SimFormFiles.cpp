// The main window's parameter set files.
#include "app/ParameterFile.h"
#include "app/SimForm.h"
#include "operator/Selectors.h"

namespace qd {

bool TSimForm::SaveParameters(const std::string& path, bool all, std::string& error) {
    return SaveParameterFile(*data, path, all, error);
}

bool TSimForm::LoadParameters(const std::string& path, std::string& error) {
    const DriveState& s = data->state;
    if (!LoadParameterFile(*data, s.runningForward || s.runningReverse, path, error)) return false;
    // The Verify menu lists what is modified now.
    OperatorContext c = Operator();
    BuildVerifyList(c);
    return true;
}

}  // namespace qd
