#pragma once

#include <string>

// The hidden folder a set of variants is written into beside its folder,
// before it takes the folder's name. From the moment it is made until it
// has the name or is removed, any of the signals that end the program
// removes it with what it holds and then ends the program by that signal,
// so that none of them leaves it behind. One at a time per process.
class SetFolder {
  public:
    SetFolder() = default;
    SetFolder(const SetFolder&) = delete;
    SetFolder& operator=(const SetFolder&) = delete;
    ~SetFolder() { Remove(); }

    // Makes the folder in parent for a set of count variants, with the
    // permissions of any folder the user makes; 0 or the errno of what
    // failed, and nothing is left then.
    int Make(const std::string& parent, int count);
    const std::string& Path() const { return path_; }

    // Gives the folder the name target; 0, or the errno, and the folder is
    // still there to be removed.
    int Rename(const std::string& target);
    // The folder and every file in it gone, unless it has been renamed.
    void Remove();

  private:
    // Lets the signals end the program by their own actions again.
    void GiveBackSignals();

    std::string path_;
    bool made_ = false;
};
