#pragma once
// The faults a disk can throw at a save, each set up for one test and undone
// afterwards, and a picture of what the user can see of the editor.
#include <sys/resource.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "document/Document.h"
#include "support/FileSizeLimit.h"

class FreshEditor;

// Every file and folder under root, relative to it and sorted: a leftover
// temporary file shows up here.
std::vector<std::string> TreeListing(const std::filesystem::path& root);

// A tiny tmpfs mounted on an existing empty folder and unmounted again.
// Mounting needs privileges the platform may refuse: Mounted() says whether
// it worked and Refusal() why not.
class TinyDevice {
 public:
  explicit TinyDevice(const std::filesystem::path& folder);
  ~TinyDevice();
  TinyDevice(const TinyDevice&) = delete;
  TinyDevice& operator=(const TinyDevice&) = delete;

  bool Mounted() const { return mounted_; }
  const std::string& Refusal() const { return refusal_; }
  // Takes every free block with one filler file, so the next new data fails
  // with "no space". False when the device did not fill up.
  bool FillUp();

 private:
  std::filesystem::path folder_;
  bool mounted_ = false;
  std::string refusal_;
};

// What the user can see of the editor: the fonts, sets, colours, the view
// map, the selections, the project path and the status texts.
struct EditorPicture {
  explicit EditorPicture(const FreshEditor& editor);
  Document doc;
  std::vector<int32_t> selection;
  std::string projectPath;
  std::map<int, std::string> status;
};

// The names of the parts that differ; empty when none does.
std::vector<std::string> Differences(const EditorPicture& before, const EditorPicture& after);
