"""The designs of the table backgrounds, one module a family."""
