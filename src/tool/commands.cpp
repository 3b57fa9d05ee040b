// trailcfg-tool commands
