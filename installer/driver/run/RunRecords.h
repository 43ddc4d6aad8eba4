#pragma once

#include <string>
#include <vector>

#include "common/messagestore/Said.h"

class BuildManager;
class ComponentManager;
class Package;
class Repository;
class error;

namespace driver {

// What the error report records of a run: the selection and the planned packages,
// so that a failure later in the run still tells support what was being installed,
// and the failures themselves, the same way from every front end.
void record_selection(BuildManager& builds, const ComponentManager& components);
void record_packages(const std::vector<const Package*>& planned, Repository& repository);

// A failure of the run: unless the error was reported where it arose
// (error::noErrorReport), its full text after "ERROR: " in the report's buffer, and
// one error report with its message as the summary.
void report_failure(const error& failure);

// The examinations that did not pass, under the catalogue's lead-in: the one text the
// operator reads of them, on the screen, in the error and in the report's buffer.
// `results` are the examinations' own lines (formatExamineResults).
Said unpassed_examinations(const std::string& results);

// What the operator answered to an unpassed examination.
enum class ExaminationAnswer { notAsked, continued, stopped };
// The examination before installation did not pass: its results in the report's
// buffer (with the operator's answer when one was asked) and a warning report of
// the examination.
void report_unpassed_examination(const std::string& results, ExaminationAnswer answer);

}  // namespace driver
