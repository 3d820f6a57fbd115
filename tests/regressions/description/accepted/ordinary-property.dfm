object A: T
  Left = 1
end
