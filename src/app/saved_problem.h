#pragma once

#include <string>

#include "main_flow.h"
#include "problem.h"

// Saves the entered problem so that the file is, whenever the program ends,
// either the old one or the whole new one: the text goes to a temporary file
// in the same folder, which then takes the file's name. The temporary file
// is made before the run, so that a folder where none can be made is
// refused at once; once the run is under way, nothing here allocates.
class SavedProblem final : public EntryListener {
  public:
    SavedProblem() = default;
    SavedProblem(const SavedProblem&) = delete;
    SavedProblem& operator=(const SavedProblem&) = delete;
    ~SavedProblem() { Discard(); }

    // Makes the temporary file for a save to path. False when it cannot be
    // made or path is no file to save to; Failure() says why.
    bool Prepare(const char* path);

    // Writes the problem to the temporary file and gives it the file's name;
    // on failure removes it, and Failed() is true.
    void Entered(const Problem& p) override;

    // Removes the temporary file unless it has become the file.
    void Discard();

    bool Failed() const { return error_ != 0 || reason_ != nullptr; }
    // "PATH: cannot save: " and the reason.
    std::string Failure() const;

  private:
    std::string shown_;  // the path as given
    std::string target_; // the file replaced: the path, or what a link points to
    std::string folder_;
    std::string temp_;
    int fd_ = -1;
    bool pending_ = false; // the temporary file is there and not renamed yet
    int error_ = 0;
    const char* reason_ = nullptr; // a reason that is no error number
};
