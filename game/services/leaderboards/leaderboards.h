#pragma once

#include <map>
#include <string>

#include <pugixml.hpp>

// Leaderboard names and the ids that score reports go to, read from a file.
class ZCLeaderboards {
public:
    // Reads the XML resource (a missing or broken file ends the program
    // naming it); true.
    bool Load(const std::string& fileName);
    // Each child of the root with both "name" and "leaderboard_id" maps the
    // name to the id; the first entry of a name wins.
    void Read(const pugi::xml_node& root);
    // The id, or the empty text for a name not in the table.
    std::string GetId(const std::string& name) const;
    const std::map<std::string, std::string>& GetIds() const { return ids_; }

private:
    std::map<std::string, std::string> ids_;
};
