// Opening a document or starting a program, as the desktop's "open" action does.
#pragma once

#include <QString>

namespace qel {

class Shell {
public:
    virtual ~Shell() = default;
    // Returns false and fills error (the system's description) when it could not be started.
    virtual bool open(const QString &fileOrProgram, const QString &arguments, QString *error) = 0;
};

} // namespace qel
