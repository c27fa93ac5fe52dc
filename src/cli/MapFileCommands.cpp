// mapfile: a map file of a view map; workspace: files packed into a workspace.
#include <map>

#include "cli/CliMessages.h"
#include "cli/CliOutput.h"
#include "cli/Commands.h"
#include "cli/LoadInputs.h"
#include "files/Codecs.h"
#include "files/WorkspaceCodec.h"
#include "map/MapRegisters.h"

int RunMapfileCommand(const CliRequest& r, std::ostream& out, std::ostream& err) {
  LoadedInput input;
  if (const int status = LoadViewMapInput(r, input, err)) return status;
  // As the map editor's Import view map makes it, at the top left of a map of the size asked.
  AtariMap map = AtariMapOfViewMap(input.doc.ViewMap);
  map.Resize(r.width ? r.width : kMapColumns, r.height ? r.height : kMapRows);
  return WriteOutput(r, EncodeAtariMap(map), out, err);
}

int RunWorkspaceCommand(const CliRequest& r, std::ostream& out, std::ostream& err) {
  LoadedInput input;
  if (const int status = LoadProjectInput(r, input, err)) return status;
  if (input.workspace)
    return Failure(err, r.input, "is a workspace file (.gbw), not a project (.proj)");
  Workspace workspace{std::move(input.doc), {}};
  std::map<std::string, std::string> pathOfName;
  for (const std::string& path : r.mapPaths) {
    NamedMap named;
    if (const int status = LoadNamedMap(path, named, err)) return status;
    const auto [at, fresh] = pathOfName.emplace(named.name, path);
    if (!fresh)
      return Failure(err, path, "its map would be named '" + named.name + "' like that of " + at->second +
                                    "; each map of a workspace has a name of its own");
    workspace.maps.push_back(std::move(named));
  }
  const Result<Bytes> bytes = EncodeWorkspace(workspace);
  if (!bytes.Ok()) return Failure(err, r.output, bytes.WhyNot());
  return WriteOutput(r, *bytes, out, err);
}
